import type { KeyboardEvent } from 'react';

/** Ctrl+Enter or Cmd+Enter sends a comment field, Escape leaves it. */
export function handleCommentKeys(
  event: KeyboardEvent<HTMLTextAreaElement>,
  { submit, cancel }: { submit: () => void; cancel: () => void },
): void {
  if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
    event.preventDefault();
    submit();
  } else if (event.key === 'Escape') {
    event.preventDefault();
    event.stopPropagation();
    cancel();
  }
}
