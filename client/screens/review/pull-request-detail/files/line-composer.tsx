import { useEffect, useRef } from 'react';
import { displayName } from '@vantor/contract';
import { useAuthStore } from '../../../../core/session';
import { Avatar, Button, ReasonTooltip, Textarea, Tooltip } from '../../../../kit';
import { handleCommentKeys } from './comment-keys';
import type { LineAnchor } from '../../../shared/diff/diff-rows';
import type { Draft } from './inline-thread';
import { suggestionCaret, withSuggestionBlock } from './suggestion';

export interface LineComposerProps {
  anchor: LineAnchor;
  draft: Draft;
  onDraft: (draft: Draft) => void;
  onCancel: () => void;
  onSubmit: (body: string) => void;
  sending: boolean;
}

/** A new comment on one line of the diff. */
export function LineComposer({
  anchor,
  draft,
  onDraft,
  onCancel,
  onSubmit,
  sending,
}: LineComposerProps) {
  const user = useAuthStore((state) => state.user);
  const field = useRef<HTMLTextAreaElement>(null);
  const wantsFocus = draft.focus;
  useEffect(() => {
    const element = field.current;
    if (!wantsFocus || !element) return;
    element.focus();
    const caret = suggestionCaret(element.value);
    if (caret !== null) element.setSelectionRange(caret, caret);
    onDraft({ text: element.value, focus: false });
  }, [wantsFocus, onDraft]);

  const blank = draft.text.trim() === '';
  const submit = () => {
    if (!blank && !sending) onSubmit(draft.text);
  };
  const name = user ? displayName(user) : '';
  return (
    <div className="px-3 py-2">
      <div className="flex flex-col gap-2 rounded-lg border border-line bg-surface p-3 font-sans">
        <div className="flex items-center gap-2 text-sm text-fg-2">
          <Avatar name={name} src={user?.avatar_url} size={24} aria-hidden />
          <span className="min-w-0 truncate">
            Commenting on{' '}
            <span className="font-mono text-fg">
              {anchor.path}:{anchor.line}
            </span>
          </span>
        </div>
        <Textarea
          ref={field}
          rows={3}
          placeholder="Leave a comment…"
          aria-label={`Comment on ${anchor.path} line ${anchor.line}`}
          value={draft.text}
          onChange={(event) => onDraft({ text: event.target.value, focus: false })}
          onKeyDown={(event) => handleCommentKeys(event, { submit, cancel: onCancel })}
        />
        <div className="flex items-center gap-2">
          <Tooltip content="Wrap the comment in a ```suggestion block">
            <Button
              size="sm"
              variant="ghost"
              onClick={() => onDraft({ text: withSuggestionBlock(draft.text), focus: true })}
            >
              Suggest
            </Button>
          </Tooltip>
          <span className="flex-1" />
          <Button size="sm" variant="ghost" onClick={onCancel}>
            Cancel
          </Button>
          {blank ? (
            <ReasonTooltip reason="Write something first">
              <Button size="sm" variant="primary" disabled>
                Comment
              </Button>
            </ReasonTooltip>
          ) : (
            <Tooltip content="Ctrl/Cmd + Enter">
              <Button size="sm" variant="primary" loading={sending} onClick={submit}>
                Comment
              </Button>
            </Tooltip>
          )}
        </div>
      </div>
    </div>
  );
}
