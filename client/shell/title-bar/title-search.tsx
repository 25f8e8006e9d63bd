import { Search } from 'lucide-react';
import { useRef, type KeyboardEvent } from 'react';
import { formatShortcut, useShortcut } from '../../core/shortcuts';
import { Kbd } from '../../kit';
import { openPalette } from '../palette/palette-seed';

/**
 * The title bar's search box. It never takes text itself: it opens the command palette and
 * hands over the first character typed into it.
 */
export function TitleSearch() {
  const input = useRef<HTMLInputElement>(null);

  useShortcut('/', () => {
    input.current?.focus();
    input.current?.select();
  });

  function open(text: string) {
    input.current?.blur();
    openPalette(text);
  }

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      open('');
    } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
      event.preventDefault();
      open(event.key);
    }
  }

  return (
    <div className="relative flex w-[420px] shrink items-center">
      <Search
        aria-hidden
        className="pointer-events-none absolute left-2.5 size-3.5 text-fg-muted"
      />
      <input
        ref={input}
        readOnly
        type="text"
        placeholder="Search anything…"
        aria-label="Search anything — opens the command palette"
        aria-keyshortcuts="Control+K Meta+K"
        onClick={() => open('')}
        onKeyDown={onKeyDown}
        className="h-8 w-full cursor-pointer rounded-md border border-line bg-input pr-16 pl-8 text-base text-fg outline-none placeholder:text-fg-muted hover:border-line-strong focus-visible:border-accent focus-visible:ring-2 focus-visible:ring-accent/50"
      />
      <Kbd aria-hidden className="pointer-events-none absolute right-2">
        {formatShortcut('mod+k')}
      </Kbd>
    </div>
  );
}
