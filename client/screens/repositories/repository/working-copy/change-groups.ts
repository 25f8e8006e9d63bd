import type { GitFileChange, GitStatus } from '../../../../core/git';

export type ChangeGroupId = 'conflicted' | 'staged' | 'unstaged' | 'untracked';

export interface ChangeGroup {
  readonly id: ChangeGroupId;
  readonly label: string;
  readonly files: readonly GitFileChange[];
}

/** The file whose diff is shown: a path in the index (staged) or in the working tree. */
export interface FileSelection {
  readonly path: string;
  readonly staged: boolean;
}

export type ChangeRow =
  | {
      readonly type: 'group';
      readonly key: string;
      readonly group: ChangeGroup;
      readonly collapsed: boolean;
    }
  | {
      readonly type: 'file';
      readonly key: string;
      readonly group: ChangeGroupId;
      readonly file: GitFileChange;
    };

/** The status's files by group, in the order shown; empty groups are left out. */
export function changeGroups(status: GitStatus): ChangeGroup[] {
  const conflicted = status.conflicted.map((conflict): GitFileChange => ({
    path: conflict.path,
    previous_path: null,
    status: 'conflicted',
    additions: 0,
    deletions: 0,
    binary: false,
  }));
  const groups: ChangeGroup[] = [
    { id: 'conflicted', label: 'Conflicted', files: conflicted },
    { id: 'staged', label: 'Staged changes', files: status.staged },
    { id: 'unstaged', label: 'Changes', files: status.unstaged },
    { id: 'untracked', label: 'Untracked', files: status.untracked },
  ];
  return groups.filter((group) => group.files.length > 0);
}

/** The list's rows: each group's header, then its files unless it is collapsed. */
export function changeRows(
  groups: readonly ChangeGroup[],
  collapsed: ReadonlySet<ChangeGroupId>,
): ChangeRow[] {
  const rows: ChangeRow[] = [];
  for (const group of groups) {
    const closed = collapsed.has(group.id);
    rows.push({ type: 'group', key: `group:${group.id}`, group, collapsed: closed });
    if (closed) continue;
    for (const file of group.files) {
      rows.push({ type: 'file', key: `${group.id}:${file.path}`, group: group.id, file });
    }
  }
  return rows;
}

/**
 * The selection once a new status arrives. A file staged or unstaged meanwhile is followed to
 * its other side, so that the diff stays on it; a file that left the list clears the selection.
 */
export function selectionAfterRefresh(
  selection: FileSelection | null,
  groups: readonly ChangeGroup[],
): FileSelection | null {
  if (!selection) return null;
  const sideOf = (staged: boolean) =>
    groups.some(
      (group) =>
        (group.id === 'staged') === staged &&
        group.files.some((file) => file.path === selection.path),
    );
  if (sideOf(selection.staged)) return selection;
  if (sideOf(!selection.staged)) return { path: selection.path, staged: !selection.staged };
  return null;
}
