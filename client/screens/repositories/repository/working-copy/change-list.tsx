import { ChevronDown, ChevronRight, Minus, Plus, TriangleAlert, Undo2 } from 'lucide-react';
import { pathBasename, pathDirname } from '../../../../core/format';
import { cx, focusRing, IconButton, VirtualList } from '../../../../kit';
import type { ChangeGroup, ChangeRow, FileSelection } from './change-groups';
import { ChangeStatusBadge } from './change-status-badge';

const GROUP_ROW_HEIGHT = 28;
const FILE_ROW_HEIGHT = 30;

export interface ChangeListActions {
  stage: (files: readonly string[]) => void;
  unstage: (files: readonly string[]) => void;
  askDiscard: (files: readonly string[]) => void;
}

interface ChangeListProps {
  rows: readonly ChangeRow[];
  selection: FileSelection | null;
  onSelect: (selection: FileSelection) => void;
  onToggleGroup: (group: ChangeGroup['id']) => void;
  actions: ChangeListActions;
}

/** Every changed file under its group, only the rows in view being drawn. */
export function ChangeList({ rows, selection, onSelect, onToggleGroup, actions }: ChangeListProps) {
  return (
    <VirtualList
      label="Changed files"
      items={rows}
      estimateSize={(index) => (rows[index]?.type === 'group' ? GROUP_ROW_HEIGHT : FILE_ROW_HEIGHT)}
      getItemKey={(row) => row.key}
      overscan={12}
      className="min-h-0 flex-1"
      renderItem={(row) =>
        row.type === 'group' ? (
          <GroupRow row={row} onToggle={onToggleGroup} actions={actions} />
        ) : (
          <FileRow
            row={row}
            selected={
              selection?.path === row.file.path && selection.staged === (row.group === 'staged')
            }
            onSelect={onSelect}
            actions={actions}
          />
        )
      }
    />
  );
}

function GroupRow({
  row,
  onToggle,
  actions,
}: {
  row: Extract<ChangeRow, { type: 'group' }>;
  onToggle: (group: ChangeGroup['id']) => void;
  actions: ChangeListActions;
}) {
  const { group } = row;
  const paths = group.files.map((file) => file.path);
  const name = group.label.toLowerCase();
  return (
    <div className="flex h-7 items-center gap-1 bg-surface-2/60 pr-1.5 pl-1 text-xs font-medium text-fg-2">
      <button
        type="button"
        aria-expanded={!row.collapsed}
        onClick={() => onToggle(group.id)}
        className={cx('flex min-w-0 flex-1 items-center gap-1 rounded-sm py-0.5', focusRing)}
      >
        {row.collapsed ? (
          <ChevronRight aria-hidden className="size-3.5 shrink-0" />
        ) : (
          <ChevronDown aria-hidden className="size-3.5 shrink-0" />
        )}
        <span className="truncate">{group.label}</span>
        <span className="text-fg-muted tabular-nums">{group.files.length}</span>
      </button>
      {group.id === 'staged' && (
        <IconButton
          size="xs"
          label="Unstage all"
          icon={<Minus />}
          onClick={() => actions.unstage(paths)}
        />
      )}
      {(group.id === 'unstaged' || group.id === 'untracked') && (
        <>
          <IconButton
            size="xs"
            label={`Stage all ${name}`}
            icon={<Plus />}
            onClick={() => actions.stage(paths)}
          />
          <IconButton
            size="xs"
            variant="danger"
            label={`Discard all ${name}`}
            icon={<Undo2 />}
            onClick={() => actions.askDiscard(paths)}
          />
        </>
      )}
    </div>
  );
}

function FileRow({
  row,
  selected,
  onSelect,
  actions,
}: {
  row: Extract<ChangeRow, { type: 'file' }>;
  selected: boolean;
  onSelect: (selection: FileSelection) => void;
  actions: ChangeListActions;
}) {
  const { file, group } = row;
  const base = pathBasename(file.path);
  const folder = pathDirname(file.path);
  return (
    <div
      className={cx(
        'group/file flex h-[30px] items-center gap-2 pr-1.5 pl-5 text-sm',
        selected ? 'bg-accent-subtle' : 'hover:bg-surface-2',
      )}
    >
      <ChangeStatusBadge status={file.status} />
      <button
        type="button"
        aria-current={selected || undefined}
        title={file.path}
        onClick={() => onSelect({ path: file.path, staged: group === 'staged' })}
        className={cx('flex min-w-0 flex-1 items-baseline gap-1.5 rounded-sm text-left', focusRing)}
      >
        <span className={cx('truncate', selected ? 'font-semibold text-fg-strong' : 'text-fg')}>
          {base}
        </span>
        {folder && <span className="truncate text-xs text-fg-muted">{folder}</span>}
      </button>
      {group === 'conflicted' ? (
        <TriangleAlert
          role="img"
          aria-label="Conflicted"
          className="size-3.5 shrink-0 text-danger"
        />
      ) : (
        <div className="flex shrink-0 items-center gap-0.5 opacity-0 group-focus-within/file:opacity-100 group-hover/file:opacity-100">
          {group === 'staged' ? (
            <IconButton
              size="xs"
              label={`Unstage ${base}`}
              icon={<Minus />}
              onClick={() => actions.unstage([file.path])}
            />
          ) : (
            <>
              <IconButton
                size="xs"
                label={`Stage ${base}`}
                icon={<Plus />}
                onClick={() => actions.stage([file.path])}
              />
              <IconButton
                size="xs"
                variant="danger"
                label={`Discard ${base}`}
                icon={<Undo2 />}
                onClick={() => actions.askDiscard([file.path])}
              />
            </>
          )}
        </div>
      )}
    </div>
  );
}
