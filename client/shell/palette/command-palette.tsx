import { Search } from 'lucide-react';
import { useState } from 'react';
import { uiStore, useUiStore } from '../../core/stores';
import { Dialog, DialogContent, DialogDescription, DialogTitle } from '../components';
import { takePaletteSeed } from './palette-seed';

const setOpen = (open: boolean) => uiStore.getState().setPaletteOpen(open);

function PaletteBody() {
  // Mounted afresh on every opening, so the hand-over is read exactly once per opening.
  const [query, setQuery] = useState(takePaletteSeed);
  return (
    <>
      <div className="flex h-11 items-center gap-2 border-b border-line-subtle px-3">
        <Search aria-hidden className="size-4 text-fg-muted" />
        <input
          autoFocus
          value={query}
          onChange={(event) => setQuery(event.target.value)}
          aria-label="Search commands and content"
          placeholder="Search anything…"
          autoComplete="off"
          spellCheck={false}
          className="h-full min-w-0 flex-1 bg-transparent text-md text-fg outline-none placeholder:text-fg-muted"
        />
      </div>
      <p className="px-4 py-6 text-center text-base text-fg-3">
        Commands and search are coming soon; until then, use the sidebar or the G shortcuts.
      </p>
    </>
  );
}

/** The command palette's place over the window; its commands and search arrive later. */
export function CommandPalette() {
  const open = useUiStore((state) => state.paletteOpen);
  return (
    <Dialog open={open} onOpenChange={setOpen}>
      <DialogContent
        showClose={false}
        className="top-[12%]! max-w-[min(640px,calc(100vw-64px))]! translate-y-0! overflow-hidden"
      >
        <DialogTitle className="sr-only">Command palette</DialogTitle>
        <DialogDescription className="sr-only">
          Search commands, repositories, branches, pull requests, issues, deployments and settings.
        </DialogDescription>
        {open && <PaletteBody />}
      </DialogContent>
    </Dialog>
  );
}
