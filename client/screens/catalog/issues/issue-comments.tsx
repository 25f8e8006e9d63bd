import { AlertTriangle, MessageSquare } from 'lucide-react';
import { errorMessage } from '../../../core/hooks';
import { displayName, type IssueComment } from '@vantor/contract';
import {
  Avatar,
  Button,
  EmptyState,
  Pill,
  RelativeTime,
  Skeleton,
  SkeletonText,
  Tooltip,
} from '../../../kit';
import { IssueMarkdown } from '../../../kit/markdown';

function CommentCard({ comment }: { comment: IssueComment }) {
  return (
    <article className="flex flex-col gap-2 rounded-md border border-line bg-surface p-3">
      <header className="flex items-center gap-2 text-sm">
        <Avatar size={20} name={displayName(comment.author)} src={comment.author.avatar_url} />
        <span className="font-medium text-fg">{displayName(comment.author)}</span>
        <RelativeTime value={comment.created_at} prefix="commented" className="text-fg-3" />
      </header>
      <IssueMarkdown source={comment.body} />
    </article>
  );
}

function CommentsSkeleton() {
  return (
    <div role="status" aria-busy="true" className="flex flex-col gap-2">
      <span className="sr-only">Loading comments</span>
      {[0, 1].map((index) => (
        <div key={index} className="flex flex-col gap-2 rounded-md border border-line p-3">
          <div className="flex items-center gap-2">
            <Skeleton shape="circle" className="size-5" />
            <Skeleton className="w-32" />
          </div>
          <SkeletonText lines={2} />
        </div>
      ))}
    </div>
  );
}

export interface IssueCommentsProps {
  pending: boolean;
  error: unknown;
  onRetry: () => void;
  retrying: boolean;
  comments: readonly IssueComment[];
  unsupported: boolean;
}

export function IssueComments({
  pending,
  error,
  onRetry,
  retrying,
  comments,
  unsupported,
}: IssueCommentsProps) {
  let body;
  if (pending) {
    body = <CommentsSkeleton />;
  } else if (error) {
    body = (
      <div
        role="alert"
        className="flex flex-col gap-2 rounded-md border border-danger/40 bg-danger-subtle p-3 text-sm"
      >
        <p className="flex items-center gap-2 font-medium text-danger">
          <AlertTriangle aria-hidden="true" className="size-4" />
          The comment thread could not be loaded.
        </p>
        <p className="text-fg-2">{errorMessage(error, 'The request failed.')}</p>
        <div>
          <Button size="sm" onClick={onRetry} loading={retrying}>
            Retry
          </Button>
        </div>
      </div>
    );
  } else if (comments.length === 0) {
    body = (
      <EmptyState
        size="sm"
        className="rounded-md border border-line"
        icon={<MessageSquare />}
        title="No comments yet"
        description="Start the conversation below — markdown is supported."
      />
    );
  } else {
    body = (
      <div className="flex flex-col gap-2">
        {unsupported && (
          <div>
            <Tooltip content="This deployment's API does not expose issue comments, so anything posted here stays in this session only.">
              <Pill size="xs" tone="warning" tabIndex={0}>
                Not synced
              </Pill>
            </Tooltip>
          </div>
        )}
        {comments.map((comment) => (
          <CommentCard key={comment.id} comment={comment} />
        ))}
      </div>
    );
  }
  return (
    <section aria-label="Comments" className="flex flex-col gap-2">
      {body}
    </section>
  );
}
