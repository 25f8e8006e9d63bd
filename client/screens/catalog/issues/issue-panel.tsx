import { CheckCircle2, CircleDot, MessageSquare, X } from 'lucide-react';
import { useMemo, useState } from 'react';
import { countLabel } from '../../../core/format';
import { errorMessage } from '../../../core/hooks';
import { displayName, type Label, type User } from '@vantor/contract';
import { useAuthStore } from '../../../core/session';
import { useToast } from '../../../core/toast';
import {
  Avatar,
  Button,
  IconButton,
  Panel,
  Pill,
  ReasonTooltip,
  RelativeTime,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import { IssueMarkdown } from '../../../kit/markdown';
import { useIssueThread } from './api/get-issues';
import {
  localCommentsOf,
  useIssueLocal,
  type IssueChange,
  type ShownIssue,
} from './api/issue-local-store';
import { useCommentOnIssue, useUpdateIssue } from './api/use-issue-mutations';
import { IssueComments } from './issue-comments';
import { AssigneePicker, LabelPicker } from './issue-pickers';
import { IssueByline } from './issue-row';
import { IssueStateIcon } from './issue-state-icon';
import { MarkdownEditor } from './markdown-editor';

const NO_MILESTONE = '__none__';

export interface IssuePanelProps {
  issue: ShownIssue;
  repositoryName: string | null;
  labels: readonly Label[];
  people: readonly User[];
  milestones: readonly string[];
  onClose: () => void;
}

function Field({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex flex-col gap-1">
      <span className="text-xs font-medium text-fg-3">{label}</span>
      {children}
    </div>
  );
}

/** The shown issue: its state, labels, assignees, milestone and discussion. Keyed by issue. */
export function IssuePanel({
  issue,
  repositoryName,
  labels,
  people,
  milestones,
  onClose,
}: IssuePanelProps) {
  const { toast } = useToast();
  const update = useUpdateIssue();
  const thread = useIssueThread(issue.id);
  const localComments = useIssueLocal((state) => state.comments);
  const comment = useCommentOnIssue(issue.id);
  const signedIn = useAuthStore((state) => state.user !== null);
  const [draft, setDraft] = useState('');

  const comments = useMemo(
    () => [...(thread.data?.comments ?? []), ...localCommentsOf(localComments, issue.id)],
    [thread.data, localComments, issue.id],
  );
  const commentCount = thread.data ? comments.length : issue.comments_count;

  const change = (next: IssueChange, success: string) => {
    update.mutate(
      { issue, change: next },
      {
        onSuccess: () => toast({ title: success, tone: 'success' }),
        onError: (error) =>
          toast({
            title: 'The change could not be saved',
            description: errorMessage(error),
            tone: 'danger',
          }),
      },
    );
  };

  const toggleState = () =>
    issue.state === 'open'
      ? change({ state: 'closed' }, `Issue #${issue.number} closed`)
      : change({ state: 'open' }, `Issue #${issue.number} reopened`);

  const submitComment = () => {
    const body = draft.trim();
    if (!body || !signedIn || comment.isPending) return;
    comment.mutate(body, {
      onSuccess: () => setDraft(''),
      onError: (error) =>
        toast({
          title: 'The change could not be saved',
          description: errorMessage(error),
          tone: 'danger',
        }),
    });
  };

  const milestoneItems =
    issue.milestone && !milestones.includes(issue.milestone)
      ? [issue.milestone, ...milestones]
      : milestones;

  return (
    <Panel
      role="region"
      aria-label={`Issue #${issue.number}`}
      className="flex w-[440px] shrink-0 flex-col overflow-hidden"
    >
      <header className="flex items-start gap-2 border-b border-line p-4">
        <IssueStateIcon state={issue.state} className="mt-1" />
        <div className="flex min-w-0 flex-1 flex-col gap-1">
          <h2 className="flex flex-wrap items-center gap-2 text-md font-semibold text-fg">
            <span className="min-w-0 break-words">{issue.title}</span>
            <Pill size="xs" dot tone={issue.state === 'open' ? 'success' : 'purple'}>
              {issue.state === 'open' ? 'Open' : 'Closed'}
            </Pill>
          </h2>
          <p className="text-xs text-fg-3">
            <IssueByline issue={issue} />
            {repositoryName && ` · ${repositoryName}`}
          </p>
        </div>
        <IconButton label="Close issue details" icon={<X />} onClick={onClose} />
      </header>
      <div className="flex min-h-0 flex-1 flex-col gap-4 overflow-y-auto p-4">
        <div className="flex items-center gap-3">
          {issue.state === 'open' ? (
            <Button
              leftIcon={<CheckCircle2 className="size-3.5" />}
              loading={update.isPending}
              onClick={toggleState}
            >
              Close issue
            </Button>
          ) : (
            <Button
              variant="primary"
              leftIcon={<CircleDot className="size-3.5" />}
              loading={update.isPending}
              onClick={toggleState}
            >
              Reopen issue
            </Button>
          )}
          <span className="inline-flex items-center gap-1 text-sm text-fg-3">
            <MessageSquare aria-hidden="true" className="size-4" />
            {countLabel(commentCount, 'comment')}
          </span>
        </div>
        <div className="grid grid-cols-1 gap-3">
          <Field label="Labels">
            <LabelPicker
              choices={labels}
              chosen={issue.labels}
              onChange={(next) => change({ labels: next }, 'Labels updated')}
            />
          </Field>
          <Field label="Assignees">
            <AssigneePicker
              choices={people}
              chosen={issue.assignees}
              onChange={(next) => change({ assignees: next }, 'Assignees updated')}
            />
          </Field>
          <Field label="Milestone">
            <Select
              value={issue.milestone ?? NO_MILESTONE}
              onValueChange={(value) =>
                change({ milestone: value === NO_MILESTONE ? null : value }, 'Milestone updated')
              }
            >
              <SelectTrigger size="sm" aria-label="Milestone">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                <SelectItem value={NO_MILESTONE}>No milestone</SelectItem>
                {milestoneItems.map((title) => (
                  <SelectItem key={title} value={title}>
                    {title}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </Field>
        </div>
        <article className="flex flex-col gap-2 rounded-md border border-line bg-surface-2 p-3">
          <header className="flex items-center gap-2 text-sm">
            <Avatar size={20} name={displayName(issue.author)} src={issue.author.avatar_url} />
            <span className="font-medium text-fg">{displayName(issue.author)}</span>
            <RelativeTime value={issue.created_at} prefix="opened" className="text-fg-3" />
          </header>
          {issue.body.trim() === '' ? (
            <p className="text-sm text-fg-muted italic">No description was provided.</p>
          ) : (
            <IssueMarkdown source={issue.body} />
          )}
        </article>
        <IssueComments
          pending={thread.isPending}
          error={thread.error}
          onRetry={() => void thread.refetch()}
          retrying={thread.isFetching}
          comments={comments}
          unsupported={thread.data?.unsupported ?? false}
        />
        <section aria-label="Add a comment" className="flex flex-col gap-2">
          <MarkdownEditor
            label="Add a comment"
            rows={5}
            placeholder="Leave a comment"
            value={draft}
            onChange={setDraft}
          />
          <div className="flex justify-end">
            <ReasonTooltip reason={draft.trim() === '' ? 'Write something first' : null}>
              <Button
                variant="primary"
                disabled={draft.trim() === '' || !signedIn}
                loading={comment.isPending}
                onClick={submitComment}
              >
                Comment
              </Button>
            </ReasonTooltip>
          </div>
        </section>
      </div>
    </Panel>
  );
}
