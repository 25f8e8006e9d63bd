import { CircleCheck } from 'lucide-react';
import { useMemo, useState } from 'react';
import type { GitStatus } from '../../../../core/git';
import { EmptyState } from '../../../../kit';
import {
  changeGroups,
  changeRows,
  selectionAfterRefresh,
  type ChangeGroupId,
  type FileSelection,
} from './change-groups';
import { ChangeList } from './change-list';
import { FileDiffArea, NoFileSelected } from './diff-area';
import { DiscardDialog } from './discard-dialog';
import { useFileActions } from './use-file-actions';

/** The changed files by group beside the diff of the chosen one. */
export function ChangesView({ path, status }: { path: string; status: GitStatus }) {
  const groups = useMemo(() => changeGroups(status), [status]);
  const [collapsed, setCollapsed] = useState<ReadonlySet<ChangeGroupId>>(() => new Set());
  const rows = useMemo(() => changeRows(groups, collapsed), [groups, collapsed]);
  const [selection, setSelection] = useState<FileSelection | null>(null);
  // A refreshed status may have moved or dropped the chosen file.
  const [seenGroups, setSeenGroups] = useState(groups);
  if (seenGroups !== groups) {
    setSeenGroups(groups);
    setSelection(selectionAfterRefresh(selection, groups));
  }
  const actions = useFileActions(path, (discarded) => {
    if (selection && discarded.includes(selection.path)) setSelection(null);
  });
  const count = status.staged.length + status.unstaged.length + status.untracked.length;
  const toggleGroup = (id: ChangeGroupId) =>
    setCollapsed((previous) => {
      const next = new Set(previous);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  return (
    <div className="flex min-h-0 flex-1">
      <section
        aria-label="Changed files"
        className="flex w-80 shrink-0 flex-col border-r border-line-subtle"
      >
        <header className="flex h-8 shrink-0 items-center justify-between border-b border-line-subtle px-3 text-xs font-medium text-fg-2">
          <span>Working copy</span>
          <span className="text-fg-muted tabular-nums">{count}</span>
        </header>
        {groups.length === 0 ? (
          <EmptyState
            icon={<CircleCheck />}
            title="Working copy is clean"
            description="Every tracked file matches HEAD. Edit a file to see it appear here."
          />
        ) : (
          <ChangeList
            rows={rows}
            selection={selection}
            onSelect={setSelection}
            onToggleGroup={toggleGroup}
            actions={actions}
          />
        )}
      </section>
      {selection ? (
        <FileDiffArea
          key={`${selection.path}|${selection.staged}`}
          path={path}
          file={selection.path}
          options={{ staged: selection.staged }}
          bar={
            <div className="flex h-8 shrink-0 items-center gap-2 border-b border-line-subtle px-3 text-xs">
              <span title={selection.path} className="min-w-0 flex-1 truncate font-mono text-fg">
                {selection.path}
              </span>
              <span className="text-fg-3">{selection.staged ? 'staged' : 'working tree'}</span>
            </div>
          }
        />
      ) : (
        <NoFileSelected description="Choose a file on the left to see what changed in it." />
      )}
      <DiscardDialog
        files={actions.discard.files}
        busy={actions.discard.busy}
        error={actions.discard.error}
        onCancel={actions.discard.cancel}
        onConfirm={actions.discard.confirm}
      />
    </div>
  );
}
