import { countLabel, formatDateTime, shortSha } from '../../../../core/format';
import { commitBody, commitSubject, type Commit } from '@vantor/contract';
import { CopyButton, Panel } from '../../../../kit';

/** The facts line under an expanded commit. */
export function commitFacts(commit: Commit): string {
  // Answers are not validated: a commit without its parent list reads as a root commit.
  const parents: readonly string[] = Array.isArray(commit.parents) ? commit.parents : [];
  return [
    commit.author_name,
    ' · ',
    formatDateTime(commit.authored_at),
    ' · ',
    countLabel(commit.files_changed, 'file'),
    ' changed · ',
    `+${commit.additions} −${commit.deletions}`,
    parents.length > 0
      ? ` · parents ${parents.map((sha) => shortSha(sha)).join(', ')}`
      : ' · root commit',
  ].join('');
}

export function CommitDetail({ commit }: { commit: Commit }) {
  const body = commitBody(commit.message);
  return (
    <Panel aria-label="Selected commit" role="region" className="flex flex-col gap-2 p-3.5">
      <div className="flex min-w-0 items-center gap-2">
        <h3 className="min-w-0 flex-1 truncate text-base font-semibold text-fg">
          {commitSubject(commit.message)}
        </h3>
        <span className="font-mono text-sm text-fg-3">{(commit.sha ?? '').slice(0, 12)}</span>
        <CopyButton value={commit.sha} label="Copy commit SHA" />
      </div>
      {body && (
        <pre className="max-h-48 overflow-auto font-mono text-sm whitespace-pre-wrap text-fg-2">
          {body}
        </pre>
      )}
      <p className="text-sm text-fg-3">{commitFacts(commit)}</p>
    </Panel>
  );
}
