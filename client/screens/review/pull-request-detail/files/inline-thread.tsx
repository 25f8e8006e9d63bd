import { Check } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { displayName, type ReviewThread, type ThreadComment } from '@vantor/contract';
import { Avatar, Button, cx, RelativeTime, Textarea } from '../../../../kit';
import { Markdown } from '../../../../kit/markdown';
import { listOrEmpty } from '../../../shared/pull-requests/pull-request-parts';
import { useReplyToThread, useResolveThread } from '../api/use-thread-mutations';
import { handleCommentKeys } from './comment-keys';
import { SuggestionBlock } from './suggestion-block';
import { splitSuggestion } from './suggestion';

/** Text being written in a field that may scroll out of the virtualised view and back. */
export interface Draft {
  readonly text: string;
  /** The field takes the focus when it next appears; set when it was just opened. */
  readonly focus: boolean;
}

function CommentView({ comment }: { comment: ThreadComment }) {
  const { prose, suggestion } = splitSuggestion(
    typeof comment.body === 'string' ? comment.body : '',
    comment.suggestion,
  );
  const author = displayName(comment.author);
  return (
    <li className="flex gap-2.5 px-3 py-2.5">
      <Avatar name={author} src={comment.author.avatar_url} size={24} aria-hidden />
      <div className="flex min-w-0 flex-1 flex-col gap-1.5">
        <div className="flex items-baseline gap-2 text-sm">
          <span className="font-medium text-fg">{author}</span>
          <RelativeTime value={comment.created_at} className="text-xs text-fg-muted" />
        </div>
        {prose.trim() !== '' && <Markdown source={prose} />}
        {suggestion !== null && <SuggestionBlock text={suggestion} />}
      </div>
    </li>
  );
}

function ReplyArea({
  thread,
  draft,
  onDraft,
}: {
  thread: ReviewThread;
  draft: Draft | undefined;
  onDraft: (draft: Draft | null) => void;
}) {
  const reply = useReplyToThread(thread.pull_request_id);
  const field = useRef<HTMLTextAreaElement>(null);
  const wantsFocus = draft?.focus === true;
  useEffect(() => {
    if (!wantsFocus) return;
    field.current?.focus();
    onDraft({ text: field.current?.value ?? '', focus: false });
  }, [wantsFocus, onDraft]);

  if (!draft) {
    return (
      <div className="px-3 pb-2.5">
        <button
          type="button"
          onClick={() => onDraft({ text: '', focus: true })}
          className="h-8 w-full rounded-md border border-line bg-input px-2.5 text-left text-base text-fg-muted hover:border-line-strong"
        >
          Reply…
        </button>
      </div>
    );
  }
  const blank = draft.text.trim() === '';
  const send = () => {
    if (blank || reply.isPending) return;
    reply.mutate({ threadId: thread.id, body: draft.text }, { onSuccess: () => onDraft(null) });
  };
  return (
    <div className="flex flex-col gap-2 px-3 pb-2.5">
      <Textarea
        ref={field}
        rows={2}
        placeholder="Reply…"
        aria-label="Reply to this conversation"
        value={draft.text}
        onChange={(event) => onDraft({ text: event.target.value, focus: false })}
        onKeyDown={(event) =>
          handleCommentKeys(event, { submit: send, cancel: () => onDraft(null) })
        }
      />
      <div className="flex justify-end gap-2">
        <Button size="sm" variant="ghost" onClick={() => onDraft(null)}>
          Cancel
        </Button>
        <Button
          size="sm"
          variant="primary"
          disabled={blank}
          loading={reply.isPending}
          onClick={send}
        >
          Reply
        </Button>
      </div>
    </div>
  );
}

export interface InlineThreadProps {
  thread: ReviewThread;
  draft: Draft | undefined;
  onDraft: (threadId: string, draft: Draft | null) => void;
}

/** A conversation under the line it is about: its comments, resolving it and a reply. */
export function InlineThread({ thread, draft, onDraft }: InlineThreadProps) {
  const resolve = useResolveThread(thread.pull_request_id);
  const comments = listOrEmpty(thread.comments);
  return (
    <div className="px-3 py-2">
      <section
        aria-label={`Conversation on ${thread.path} line ${thread.line}`}
        className={cx(
          'overflow-hidden rounded-lg border border-line bg-surface font-sans',
          thread.resolved && 'bg-surface/60',
        )}
      >
        <header className="flex items-center gap-2 border-b border-line-subtle px-3 py-1.5">
          <span className="min-w-0 flex-1 truncate font-mono text-[11px] text-fg-3">
            {thread.path}:{thread.line}
          </span>
          {thread.resolved && (
            <span className="inline-flex items-center gap-1 text-xs font-medium text-success">
              <Check aria-hidden className="size-3.5" />
              Resolved
            </span>
          )}
          <Button
            size="sm"
            variant="secondary"
            loading={resolve.isPending}
            onClick={() => resolve.mutate({ threadId: thread.id, resolved: !thread.resolved })}
          >
            {thread.resolved ? 'Unresolve' : 'Resolve'}
          </Button>
        </header>
        <ul className={cx('divide-y divide-line-subtle', thread.resolved && 'dimmed-70')}>
          {comments.map((comment) => (
            <CommentView key={comment.id} comment={comment} />
          ))}
        </ul>
        <ReplyArea thread={thread} draft={draft} onDraft={(next) => onDraft(thread.id, next)} />
      </section>
    </div>
  );
}
