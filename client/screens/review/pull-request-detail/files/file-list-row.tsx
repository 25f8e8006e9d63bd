import { ChevronDown, ChevronRight, MessageSquare, Square, SquareCheck } from 'lucide-react';
import { pathBasename, pathDirname } from '../../../../core/format';
import type { PullRequestFile } from '@vantor/contract';
import { FileChangeStatus } from '../../../../core/vocabulary';
import { cx, focusRing } from '../../../../kit';
import { FileStatusMark } from './file-status-mark';
import type { FilesView } from './file-tree';

const rowBase =
  'flex h-[30px] cursor-default items-center gap-1.5 rounded-md pr-1 text-sm select-none';

export interface FileRowProps {
  id: string;
  file: PullRequestFile;
  depth: number;
  view: FilesView;
  selected: boolean;
  /** The row the keyboard is on while the list has the focus. */
  focused: boolean;
  viewed: boolean;
  unresolved: number;
  onSelect: () => void;
  onToggleViewed: () => void;
}

export function FileRow({
  id,
  file,
  depth,
  view,
  selected,
  focused,
  viewed,
  unresolved,
  onSelect,
  onToggleViewed,
}: FileRowProps) {
  const status = FileChangeStatus.label(file.status) ?? file.status;
  const directory = view === 'list' ? pathDirname(file.path) : '';
  const viewedLabel = viewed ? 'Mark as not viewed' : 'Mark as viewed';
  return (
    // Native titles: a row's hint must not open together with the hints of the controls in it.
    <div
      id={id}
      title={`${file.path} — ${status}${viewed ? ' — viewed' : ''}`}
      role={view === 'tree' ? 'treeitem' : 'option'}
      aria-selected={selected}
      aria-level={view === 'tree' ? depth + 1 : undefined}
      onClick={onSelect}
      style={{ paddingLeft: 6 + 12 * depth }}
      className={cx(
        rowBase,
        'group/file',
        selected ? 'bg-accent-sel text-fg-strong' : 'text-fg-2 hover:bg-surface-2',
        focused && 'ring-2 ring-accent/60 ring-inset',
      )}
    >
      <FileStatusMark status={file.status} />
      <span className="min-w-0 flex-1 truncate">
        {directory !== '' && <span className="text-fg-muted">{directory}/</span>}
        <span
          className={cx(
            selected && 'font-medium text-fg-strong',
            viewed && !selected && 'text-fg-muted line-through',
          )}
        >
          {pathBasename(file.path)}
        </span>
      </span>
      {unresolved > 0 && (
        <span
          title={unresolved === 1 ? '1 unresolved comment' : `${unresolved} unresolved comments`}
          className="flex shrink-0 items-center gap-0.5 text-xs text-fg-3"
        >
          <MessageSquare aria-hidden className="size-3" />
          {unresolved}
        </span>
      )}
      <span className="relative flex size-[18px] shrink-0 items-center justify-center">
        {selected && (
          <ChevronRight
            aria-hidden
            className={cx('size-3.5 text-fg-3 group-hover/file:hidden', focused && 'hidden')}
          />
        )}
        <button
          type="button"
          tabIndex={-1}
          title={viewedLabel}
          aria-label={`Mark ${file.path} as ${viewed ? 'not viewed' : 'viewed'}`}
          aria-pressed={viewed}
          onClick={(event) => {
            // Marking a file leaves the selection where it is.
            event.stopPropagation();
            onToggleViewed();
          }}
          className={cx(
            'absolute inset-0 items-center justify-center rounded-sm text-fg-3 hover:text-fg',
            focused ? 'flex' : 'hidden group-hover/file:flex',
            viewed && 'text-success hover:text-success',
            focusRing,
          )}
        >
          {viewed ? <SquareCheck className="size-3.5" /> : <Square className="size-3.5" />}
        </button>
      </span>
    </div>
  );
}

export interface FolderRowProps {
  id: string;
  label: string;
  depth: number;
  count: number;
  expanded: boolean;
  focused: boolean;
  onToggle: () => void;
}

export function FolderRow({
  id,
  label,
  depth,
  count,
  expanded,
  focused,
  onToggle,
}: FolderRowProps) {
  return (
    <div
      id={id}
      role="treeitem"
      aria-expanded={expanded}
      aria-level={depth + 1}
      aria-selected={false}
      onClick={onToggle}
      style={{ paddingLeft: 8 + 12 * depth }}
      className={cx(
        rowBase,
        'text-fg-2 hover:bg-surface-2',
        focused && 'ring-2 ring-accent/60 ring-inset',
      )}
    >
      {expanded ? (
        <ChevronDown aria-hidden className="size-3.5 shrink-0 text-fg-muted" />
      ) : (
        <ChevronRight aria-hidden className="size-3.5 shrink-0 text-fg-muted" />
      )}
      <span className="min-w-0 flex-1 truncate">{label}</span>
      <span className="shrink-0 pr-1 text-xs text-fg-muted tabular-nums">{count}</span>
    </div>
  );
}
