import { useVirtualizer } from '@tanstack/react-virtual';
import { FileSearch, FileX } from 'lucide-react';
import { useId, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { countLabel, formatCount } from '../../../../core/format';
import type { PullRequestFile } from '@vantor/contract';
import { DiffStat, EmptyState, SearchInput } from '../../../../kit';
import { FileRow, FolderRow } from './file-list-row';
import { filterFiles, sortFiles, type FileSort } from './file-order';
import { expandPathTo, fileListRows, folderKeys, type FilesView } from './file-tree';
import { FilesPanelMenu } from './files-panel-menu';

const ROW_HEIGHT = 30;
const OVERSCAN = 12;

export interface ChangedFilesPanelProps {
  files: readonly PullRequestFile[];
  selectedId: string | null;
  onSelect: (file: PullRequestFile) => void;
  viewed: ReadonlySet<string>;
  onToggleViewed: (file: PullRequestFile) => void;
  /** Unresolved conversations by file path. */
  unresolved: ReadonlyMap<string, number>;
}

/** Whether the focus came from the keyboard, so the active row is worth outlining. */
function focusIsVisible(element: HTMLElement): boolean {
  try {
    return element.matches(':focus-visible');
  } catch {
    return true;
  }
}

const sum = (files: readonly PullRequestFile[], field: 'additions' | 'deletions') =>
  files.reduce((total, file) => total + (Number.isFinite(file[field]) ? file[field] : 0), 0);

/** The changed files as a list or a folder tree, with filter, order and viewed marks. */
export function ChangedFilesPanel({
  files,
  selectedId,
  onSelect,
  viewed,
  onToggleViewed,
  unresolved,
}: ChangedFilesPanelProps) {
  const [filter, setFilter] = useState('');
  const [view, setView] = useState<FilesView>('list');
  const [sort, setSort] = useState<FileSort>('file');
  const [collapsed, setCollapsed] = useState<ReadonlySet<string>>(() => new Set());
  const [activeKey, setActiveKey] = useState<string | null>(selectedId);
  const [listFocused, setListFocused] = useState(false);

  // The active row follows the selection, and in a tree the folders on its way open.
  const [followed, setFollowed] = useState({ selectedId, view });
  if (followed.selectedId !== selectedId || followed.view !== view) {
    setFollowed({ selectedId, view });
    setActiveKey(selectedId);
    const file = files.find((item) => item.id === selectedId);
    if (view === 'tree' && file) setCollapsed((previous) => expandPathTo(previous, file.path));
  }

  const shown = useMemo(() => sortFiles(filterFiles(files, filter), sort), [files, filter, sort]);
  const rows = useMemo(() => fileListRows(shown, view, collapsed), [shown, view, collapsed]);
  const allFolders = useMemo(() => (view === 'tree' ? folderKeys(shown) : []), [shown, view]);
  const activeIndex = Math.max(
    0,
    rows.findIndex((row) => row.key === activeKey),
  );

  const scrollElement = useRef<HTMLDivElement>(null);
  // The virtualiser hands out new functions each render; the library is built for that.
  // eslint-disable-next-line react-hooks/incompatible-library
  const virtualizer = useVirtualizer({
    count: rows.length,
    getScrollElement: () => scrollElement.current,
    estimateSize: () => ROW_HEIGHT,
    getItemKey: (index) => rows[index]?.key ?? index,
    overscan: OVERSCAN,
  });
  const idPrefix = useId();
  const rowId = (index: number) => `${idPrefix}-row-${index}`;

  const toggleFolder = (key: string, open?: boolean) =>
    setCollapsed((previous) => {
      const next = new Set(previous);
      const shouldOpen = open ?? next.has(key);
      if (shouldOpen) next.delete(key);
      else next.add(key);
      return next;
    });

  const moveTo = (index: number) => {
    const row = rows[Math.min(rows.length - 1, Math.max(0, index))];
    if (!row) return;
    setActiveKey(row.key);
    virtualizer.scrollToIndex(rows.indexOf(row), { align: 'auto' });
  };

  function onKeyDown(event: KeyboardEvent<HTMLDivElement>) {
    // Chords belong to the window's shortcuts.
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    setListFocused(true);
    const row = rows[activeIndex];
    switch (event.key) {
      case 'ArrowDown':
      case 'j':
        moveTo(activeIndex + 1);
        break;
      case 'ArrowUp':
      case 'k':
        moveTo(activeIndex - 1);
        break;
      case 'Home':
        moveTo(0);
        break;
      case 'End':
        moveTo(rows.length - 1);
        break;
      case 'Enter':
      case ' ':
        if (row?.kind === 'file') onSelect(row.file);
        else if (row) toggleFolder(row.key);
        break;
      case 'ArrowLeft':
        if (row?.kind === 'folder') toggleFolder(row.key, false);
        break;
      case 'ArrowRight':
        if (row?.kind === 'folder') toggleFolder(row.key, true);
        break;
      default:
        return;
    }
    event.preventDefault();
  }

  const viewedCount = files.filter((file) => viewed.has(file.id)).length;
  const empty =
    filter.trim() !== '' ? (
      <EmptyState
        size="sm"
        icon={<FileSearch />}
        title="No matching files"
        description={`Nothing in this pull request matches “${filter.trim()}”.`}
      />
    ) : (
      <EmptyState
        size="sm"
        icon={<FileX />}
        title="No files changed"
        description="This pull request does not touch any file."
      />
    );

  return (
    <div className="flex h-full w-[255px] shrink-0 flex-col overflow-hidden rounded-panel border border-line-subtle bg-surface">
      <div className="flex shrink-0 items-center gap-1.5 border-b border-line-subtle p-2">
        <SearchInput
          className="min-w-0 flex-1"
          placeholder="Filter files…"
          aria-label="Filter changed files"
          value={filter}
          onValueChange={setFilter}
        />
        <FilesPanelMenu
          view={view}
          onView={setView}
          sort={sort}
          onSort={setSort}
          anyCollapsed={allFolders.some((key) => collapsed.has(key))}
          onCollapseAll={() => setCollapsed(new Set(allFolders))}
          onExpandAll={() => setCollapsed(new Set())}
        />
      </div>
      <div className="flex h-[30px] shrink-0 items-center gap-1 border-b border-line-subtle px-2.5 text-xs">
        <span className="min-w-0 flex-1 truncate text-fg-2">
          {countLabel(files.length, 'changed file')}
          {viewedCount > 0 && (
            <span className="text-fg-muted"> · {formatCount(viewedCount)} viewed</span>
          )}
        </span>
        <DiffStat
          size="sm"
          additions={sum(files, 'additions')}
          deletions={sum(files, 'deletions')}
        />
      </div>
      {rows.length === 0 ? (
        empty
      ) : (
        <div
          ref={scrollElement}
          role={view === 'tree' ? 'tree' : 'listbox'}
          aria-label="Changed files"
          aria-activedescendant={rowId(activeIndex)}
          tabIndex={0}
          onKeyDown={onKeyDown}
          onFocus={(event) => setListFocused(focusIsVisible(event.currentTarget))}
          onBlur={() => setListFocused(false)}
          className="min-h-0 flex-1 overflow-y-auto p-1 outline-none"
        >
          <div className="relative w-full" style={{ height: virtualizer.getTotalSize() }}>
            {virtualizer.getVirtualItems().map((item) => {
              const row = rows[item.index];
              if (!row) return null;
              const focused = listFocused && item.index === activeIndex;
              return (
                <div
                  key={item.key}
                  className="absolute top-0 left-0 w-full"
                  style={{ height: item.size, transform: `translateY(${item.start}px)` }}
                >
                  {row.kind === 'folder' ? (
                    <FolderRow
                      id={rowId(item.index)}
                      label={row.label}
                      depth={row.depth}
                      count={row.count}
                      expanded={row.expanded}
                      focused={focused}
                      onToggle={() => {
                        setActiveKey(row.key);
                        toggleFolder(row.key);
                      }}
                    />
                  ) : (
                    <FileRow
                      id={rowId(item.index)}
                      file={row.file}
                      depth={row.depth}
                      view={view}
                      selected={row.file.id === selectedId}
                      focused={focused}
                      viewed={viewed.has(row.file.id)}
                      unresolved={unresolved.get(row.file.path) ?? 0}
                      onSelect={() => onSelect(row.file)}
                      onToggleViewed={() => onToggleViewed(row.file)}
                    />
                  )}
                </div>
              );
            })}
          </div>
        </div>
      )}
    </div>
  );
}
