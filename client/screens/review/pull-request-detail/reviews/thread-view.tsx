import { useState } from 'react';
import { displayName, type ReviewThread } from '@vantor/contract';
import { Avatar, Badge, Button, RelativeTime, Textarea } from '../../../../kit';
import { Markdown } from '../../../../kit/markdown';
import { listOrEmpty } from '../../../shared/pull-requests/pull-request-parts';
import { useReplyToThread, useResolveThread } from '../api/use-thread-mutations';

/** One line comment thread: its comments, a reply, and resolving or reopening it. */
export function ThreadView({ thread }: { thread: ReviewThread }) {
  const resolve = useResolveThread(thread.pull_request_id);
  const comments = listOrEmpty(thread.comments);
  return (
    <article
      aria-label={`Conversation on ${thread.path}:${thread.line}`}
      className="rounded-md border border-line-subtle"
    >
      <header className="flex items-center gap-2 border-b border-line-subtle bg-surface-2/50 px-3 py-1.5">
        <span className="min-w-0 flex-1 truncate font-mono text-sm text-fg-2">
          {thread.path}:{thread.line}
        </span>
        {thread.resolved && <Badge tone="success">Resolved</Badge>}
        <Button
          size="sm"
          variant="ghost"
          onClick={() => resolve.mutate({ threadId: thread.id, resolved: !thread.resolved })}
        >
          {thread.resolved ? 'Reopen' : 'Resolve'}
        </Button>
      </header>
      <ul className="flex flex-col gap-3 px-3 py-2.5">
        {comments.map((comment) => (
          <li key={comment.id} className="flex flex-col gap-1">
            <div className="flex items-center gap-2 text-sm">
              <Avatar
                name={displayName(comment.author)}
                src={comment.author.avatar_url}
                size={20}
                aria-hidden
              />
              <span className="font-medium text-fg">{displayName(comment.author)}</span>
              <RelativeTime value={comment.created_at} className="text-fg-muted" />
            </div>
            <Markdown source={comment.body ?? ''} className="pl-7" />
            {comment.suggestion !== null && comment.suggestion !== undefined && (
              <pre className="ml-7 overflow-x-auto rounded-sm bg-diff-add-bg px-2 py-1 font-mono text-sm text-diff-add-text">
                {comment.suggestion}
              </pre>
            )}
          </li>
        ))}
      </ul>
      <ReplyBox threadId={thread.id} pullRequestId={thread.pull_request_id} path={thread.path} />
    </article>
  );
}

function ReplyBox({
  threadId,
  pullRequestId,
  path,
}: {
  threadId: string;
  pullRequestId: string;
  path: string;
}) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState('');
  const reply = useReplyToThread(pullRequestId);
  if (!open) {
    return (
      <div className="px-3 pb-2.5">
        <Button size="sm" variant="ghost" onClick={() => setOpen(true)}>
          Reply
        </Button>
      </div>
    );
  }
  const close = () => {
    setOpen(false);
    setText('');
  };
  return (
    <form
      className="flex flex-col gap-2 px-3 pb-2.5"
      onSubmit={(event) => {
        event.preventDefault();
        if (text.trim() === '') return;
        reply.mutate({ threadId, body: text }, { onSuccess: close });
      }}
    >
      <Textarea
        rows={3}
        autoFocus
        aria-label={`Reply to the conversation on ${path}`}
        placeholder="Reply. Markdown is supported."
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      <div className="flex gap-2">
        <Button
          type="submit"
          size="sm"
          variant="primary"
          disabled={text.trim() === ''}
          loading={reply.isPending}
        >
          Reply
        </Button>
        <Button size="sm" onClick={close}>
          Cancel
        </Button>
      </div>
    </form>
  );
}
