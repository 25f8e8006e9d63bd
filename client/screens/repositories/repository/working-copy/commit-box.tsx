import { useId, useState, type KeyboardEvent } from 'react';
import { countLabel } from '../../../../core/format';
import {
  gitErrorMessage,
  shortShaOf,
  useGitCommitChanges,
  useGitLog,
  type GitStatus,
} from '../../../../core/git';
import { isApplePlatform } from '../../../../core/shortcuts';
import { useToast } from '../../../../core/toast';
import { Button, cx, focusRing, ReasonTooltip, Switch, Textarea } from '../../../../kit';
import {
  COMMIT_TYPES,
  commitBlockedReason,
  commitMessage,
  SUMMARY_GUIDE,
  withCommitType,
} from './commit-rules';

/** Writes the commit message and commits the staged files, or amends the last commit. */
export function CommitBox({ path, status }: { path: string; status: GitStatus }) {
  const { toast } = useToast();
  const commit = useGitCommitChanges(path);
  const head = useGitLog(path, { limit: 1 });
  const [summary, setSummary] = useState('');
  const [description, setDescription] = useState('');
  const [amend, setAmend] = useState(false);
  const [signoff, setSignoff] = useState(false);
  const ids = useId();
  const reason = commitBlockedReason(status, amend, summary);

  const submit = () => {
    if (reason !== null || commit.isPending) return;
    commit.mutate(
      { message: commitMessage(summary, description), amend, signoff },
      {
        onSuccess: (result) => {
          setSummary('');
          setDescription('');
          setAmend(false);
          toast({
            title: amend ? 'Commit amended' : 'Commit created',
            description: shortShaOf(result),
            tone: 'success',
          });
        },
        onError: (error) =>
          toast({ title: 'Commit failed', description: gitErrorMessage(error), tone: 'danger' }),
      },
    );
  };
  const onSummaryKey = (event: KeyboardEvent<HTMLInputElement>) => {
    const mod = isApplePlatform() ? event.metaKey : event.ctrlKey;
    if (event.key === 'Enter' && mod) {
      event.preventDefault();
      submit();
    }
  };
  const switchAmend = (on: boolean) => {
    setAmend(on);
    const headSummary = head.data?.commits[0]?.summary;
    if (on && summary.trim() === '' && headSummary) setSummary(headSummary);
  };
  const staged = status.staged.length;

  return (
    <section
      aria-label="Commit"
      className="flex shrink-0 flex-col gap-2 border-t border-line-subtle px-3.5 py-2.5"
    >
      <div role="group" aria-label="Commit type" className="flex flex-wrap gap-1">
        {COMMIT_TYPES.map((type) => (
          <button
            key={type}
            type="button"
            onClick={() => setSummary((current) => withCommitType(current, type))}
            className={cx(
              'rounded-full border border-line-subtle px-2 py-px font-mono text-2xs text-fg-3 hover:border-line-strong hover:text-fg',
              focusRing,
            )}
          >
            {type}
          </button>
        ))}
      </div>
      <div className="relative flex h-8 items-center rounded-md border border-line bg-surface focus-within:border-accent">
        <input
          aria-label="Commit summary"
          placeholder="Summary (imperative mood, 72 characters or fewer)"
          value={summary}
          onChange={(event) => setSummary(event.target.value)}
          onKeyDown={onSummaryKey}
          className="h-full min-w-0 flex-1 bg-transparent px-2.5 font-mono text-sm text-fg outline-none placeholder:text-fg-muted"
        />
        <span
          aria-hidden
          className="pointer-events-none absolute inset-y-1 w-px bg-line-strong"
          style={{ left: `calc(${SUMMARY_GUIDE}ch + 10px)` }}
        />
        <span
          className={cx(
            'shrink-0 px-2 font-mono text-2xs tabular-nums',
            summary.length > SUMMARY_GUIDE ? 'text-warning' : 'text-fg-muted',
          )}
        >
          {`${summary.length}/${SUMMARY_GUIDE}`}
        </span>
      </div>
      <Textarea
        aria-label="Commit description"
        placeholder="Description (optional) — why the change was made"
        rows={3}
        value={description}
        onChange={(event) => setDescription(event.target.value)}
        className="font-mono text-sm"
      />
      <div className="flex flex-wrap items-center gap-4 text-sm text-fg-2">
        <label htmlFor={`${ids}-amend`} className="flex items-center gap-2">
          <Switch id={`${ids}-amend`} size="sm" checked={amend} onCheckedChange={switchAmend} />
          Amend last commit
        </label>
        <label htmlFor={`${ids}-signoff`} className="flex items-center gap-2">
          <Switch
            id={`${ids}-signoff`}
            size="sm"
            aria-label="Add a sign-off line"
            checked={signoff}
            onCheckedChange={setSignoff}
          />
          Sign off
        </label>
        <span className="ml-auto text-fg-3">
          {staged === 0 ? 'Nothing staged' : `${countLabel(staged, 'file')} staged`}
        </span>
        <ReasonTooltip reason={reason}>
          <Button
            size="sm"
            variant="primary"
            disabled={reason !== null}
            loading={commit.isPending}
            onClick={submit}
          >
            {amend ? 'Amend commit' : 'Commit'}
          </Button>
        </ReasonTooltip>
      </div>
    </section>
  );
}
