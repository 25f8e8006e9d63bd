import { ArrowLeft, CornerDownLeft, Search } from 'lucide-react';
import { useEffect, useMemo, useRef, useState, type KeyboardEvent, type RefObject } from 'react';
import { Link } from 'react-router';
import { isDesktop } from '../../core/bridge';
import { errorMessage } from '../../core/hooks';
import { useCurrentRepository } from '../../core/query';
import { routes } from '../../core/routes';
import { useAuthStore } from '../../core/session';
import {
  paletteRecents,
  uiStore,
  useLocalRepositoryPath,
  usePaletteRecents,
  useUiStore,
} from '../../core/stores';
import { useToast } from '../../core/toast';
import { useWorkspaceStore } from '../../core/workspace';
import { Dialog, DialogContent, DialogDescription, DialogTitle, IconButton, Kbd } from '../../kit';
import { buildCommands } from './palette-commands';
import type { PaletteItem, PalettePrompt, PaletteRow, PaletteViewId } from './palette-item';
import { PaletteList, PALETTE_LIST_ID, paletteRowId } from './palette-list';
import {
  PaletteBusy,
  PaletteNoMatches,
  PaletteSearchFailed,
  PaletteViewError,
} from './palette-notes';
import { PalettePromptForm } from './palette-prompt-form';
import {
  buildSections,
  flattenRows,
  moveActive,
  parseQuery,
  PALETTE_LIMITS,
  type ActiveMove,
} from './palette-sections';
import { takePaletteSeed } from './palette-seed';
import {
  branchHitItems,
  PALETTE_VIEWS,
  searchHitItems,
  settingsHitItems,
  type ChoiceActions,
} from './palette-views';
import { usePaletteActions } from './use-palette-actions';
import { usePaletteLists, usePaletteSearch } from './use-palette-data';
import { useViewContent } from './use-view-content';

const setOpen = (open: boolean) => uiStore.getState().setPaletteOpen(open);
const close = () => setOpen(false);

const KEY_MOVES: Readonly<Record<string, ActiveMove>> = {
  ArrowDown: 'next',
  ArrowUp: 'previous',
  Home: 'first',
  End: 'last',
};

/** Answers whether Escape was used to go back; otherwise it closes the palette. */
type EscapeHandler = () => boolean;

function PaletteBody({ escapeRef }: { escapeRef: RefObject<EscapeHandler | null> }) {
  // Mounted afresh on every opening, so the title bar's text is read once and all state resets.
  const [input, setInput] = useState(takePaletteSeed);
  const [viewId, setViewId] = useState<PaletteViewId | null>(null);
  const [prompt, setPrompt] = useState<PalettePrompt | null>(null);
  const [picked, setPicked] = useState<{ rows: readonly PaletteRow[]; index: number } | null>(null);
  const inputRef = useRef<HTMLInputElement>(null);
  const { toast } = useToast();

  const projectId = useWorkspaceStore((state) => state.projectId);
  const repositoryId = useWorkspaceStore((state) => state.repositoryId);
  const branch = useWorkspaceStore((state) => state.branch);
  const repository = useCurrentRepository();
  const workingCopyPath = useLocalRepositoryPath(repository).path;
  const signedIn = useAuthStore((state) => state.isAuthenticated);
  const recents = usePaletteRecents();
  const actions = usePaletteActions({ repository, branch, workingCopyPath, close });
  const lists = usePaletteLists(projectId, repositoryId, viewId);

  const parsed = parseQuery(input);
  const topLevel = viewId === null;
  const remote = usePaletteSearch(parsed.text, topLevel && !parsed.actionsOnly);

  // Focus moves back to the input after a view or prompt changes; asked for, then done once drawn.
  const [focusRequest, setFocusRequest] = useState(0);
  useEffect(() => {
    if (focusRequest > 0) inputRef.current?.focus();
  }, [focusRequest]);
  const focusInput = () => setFocusRequest((count) => count + 1);
  const openView = (id: PaletteViewId) => {
    setViewId(id);
    setInput('');
    focusInput();
  };
  const back = () => {
    if (prompt) {
      setPrompt(null);
      focusInput();
    } else if (viewId) {
      setViewId(null);
      setInput('');
      focusInput();
    } else close();
  };
  useEffect(() => {
    escapeRef.current = () => {
      if (!prompt && !viewId) return false;
      back();
      return true;
    };
  });

  const choice: ChoiceActions = {
    openRepository: actions.openRepository,
    checkout: actions.checkout,
    deploy: (environment) => void actions.deploy(environment),
    go: actions.go,
  };
  const commands = buildCommands(
    {
      repository,
      branch,
      desktop: isDesktop(),
      workingCopyPath,
      signedIn,
    },
    {
      openView,
      createBranch: () => setPrompt(actions.createBranchPrompt()),
      commit: () => setPrompt(actions.commitPrompt()),
      createPullRequest: () => setPrompt(actions.createPullRequestPrompt()),
      push: actions.push,
      pull: actions.pull,
      focusSearch: () => {
        setInput('');
        setViewId(null);
        focusInput();
      },
      toggleSidebar: actions.toggleSidebar,
      toggleRightPanel: actions.toggleRightPanel,
      switchTheme: actions.switchTheme,
      signOut: actions.signOut,
      go: actions.go,
    },
  );
  const commandIds = new Set(commands.map((command) => command.id));

  const view = viewId ? PALETTE_VIEWS[viewId] : null;
  const content = useViewContent(viewId, lists, choice);
  const branches = lists.branches.data ?? [];
  const results: PaletteItem[] =
    topLevel && !parsed.actionsOnly && parsed.text.trim() !== ''
      ? [
          ...searchHitItems(remote.hits, choice),
          ...(repository ? branchHitItems(parsed.text, branches, repository, choice) : []),
          ...settingsHitItems(parsed.text, choice),
        ]
      : [];

  const sections = buildSections({
    input,
    view: view && { title: view.title, items: content.items },
    commands,
    results,
    recents,
  });
  const rows = flattenRows(sections);
  // A new list of rows starts on its first available row.
  const signature = rows.map((row) => row.item.id).join('\n');
  const pickedSignature = useMemo(
    () => picked?.rows.map((row) => row.item.id).join('\n'),
    [picked],
  );
  const active =
    picked && pickedSignature === signature ? picked.index : moveActive(rows, -1, 'first');
  const setActive = (index: number) => setPicked({ rows, index });

  async function run(row: PaletteRow) {
    const { item } = row;
    if (item.disabledReason !== undefined) return;
    if (commandIds.has(item.id)) paletteRecents.record(item.id);
    try {
      await item.perform();
    } catch (failure) {
      toast({
        title: `“${item.title}” failed`,
        description: errorMessage(failure, 'The action could not be completed.'),
        tone: 'danger',
      });
    }
  }

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    const move = KEY_MOVES[event.key];
    if (move) {
      event.preventDefault();
      setActive(moveActive(rows, active, move));
    } else if (event.key === 'Enter') {
      event.preventDefault();
      const row = rows[active];
      if (row) void run(row);
    } else if (event.key === 'Backspace' && input === '' && viewId) {
      event.preventDefault();
      back();
    }
  }

  if (prompt) {
    return <PalettePromptForm prompt={prompt} onBack={back} onDone={close} />;
  }

  const typed = parsed.text.trim();
  const searching = remote.searching && typed.length >= PALETTE_LIMITS.searchFrom;
  const placeholder = view ? (
    content.state.error ? null : content.state.loading ? (
      <PaletteBusy text="Loading…" />
    ) : (
      <p className="px-4 py-6 text-center text-base text-fg-3">{view.empty}</p>
    )
  ) : searching ? (
    <PaletteBusy text="Searching…" />
  ) : (
    <PaletteNoMatches query={typed} />
  );

  return (
    <>
      <div className="flex h-11 items-center gap-2 border-b border-line-subtle px-3">
        {view ? (
          <IconButton
            label="Back to the command list"
            icon={<ArrowLeft />}
            size="sm"
            onClick={back}
          />
        ) : (
          <Search aria-hidden className="size-4 text-fg-muted" />
        )}
        <input
          ref={inputRef}
          autoFocus
          role="combobox"
          aria-expanded
          aria-controls={PALETTE_LIST_ID}
          aria-autocomplete="list"
          aria-activedescendant={active >= 0 ? paletteRowId(active) : undefined}
          aria-label={view?.title ?? 'Search commands and content'}
          placeholder={view?.placeholder ?? 'Search anything…  (type > for actions)'}
          value={input}
          onChange={(event) => setInput(event.target.value)}
          onKeyDown={onKeyDown}
          autoComplete="off"
          spellCheck={false}
          className="h-full min-w-0 flex-1 bg-transparent text-md text-fg outline-none placeholder:text-fg-muted"
        />
        <Kbd size="sm">Esc</Kbd>
      </div>
      {view && content.state.error ? <PaletteViewError state={content.state} /> : null}
      <PaletteList
        sections={sections}
        active={active}
        label={view?.title ?? 'Results'}
        onHover={setActive}
        onRun={(row) => void run(row)}
        placeholder={placeholder}
        footer={
          remote.failed && topLevel && !parsed.actionsOnly ? (
            <PaletteSearchFailed onRetry={remote.retry} />
          ) : null
        }
      />
      <PaletteFooter />
    </>
  );
}

function PaletteFooter() {
  return (
    <div className="flex h-9 items-center gap-3 border-t border-line-subtle px-3 text-xs text-fg-3">
      <span className="flex items-center gap-1">
        <Kbd size="sm">↑</Kbd>
        <Kbd size="sm">↓</Kbd>
        navigate
      </span>
      <span className="flex items-center gap-1">
        <Kbd size="sm">
          <CornerDownLeft aria-label="Return" className="size-2.5" />
        </Kbd>
        open
      </span>
      <span className="flex items-center gap-1">
        <Kbd size="sm">&gt;</Kbd>
        actions
      </span>
      <Link
        to={routes.settings('keyboard')}
        onClick={close}
        className="ml-auto text-fg-link hover:underline"
      >
        All shortcuts
      </Link>
    </div>
  );
}

/** Finds and runs commands, screens and content; opened by Ctrl+K or the title bar's search. */
export function CommandPalette() {
  const open = useUiStore((state) => state.paletteOpen);
  const escapeRef = useRef<EscapeHandler | null>(null);
  return (
    <Dialog open={open} onOpenChange={setOpen}>
      <DialogContent
        showClose={false}
        overlayClassName="bg-transparent! backdrop-blur-[8px]!"
        onEscapeKeyDown={(event) => {
          if (escapeRef.current?.()) event.preventDefault();
        }}
        className="top-[12%]! w-[640px]! max-w-[calc(100vw-64px)]! translate-y-0! overflow-hidden rounded-panel! border-line-subtle! shadow-panel!"
      >
        <DialogTitle className="sr-only">Command palette</DialogTitle>
        <DialogDescription className="sr-only">
          Search commands, repositories, branches, pull requests, issues, deployments and settings.
        </DialogDescription>
        {open && <PaletteBody escapeRef={escapeRef} />}
      </DialogContent>
    </Dialog>
  );
}
