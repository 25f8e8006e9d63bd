export type WorkingCopyView = 'changes' | 'history' | 'conflicts';

/**
 * The view after a status arrives: a conflict that appears takes the user to it; a view whose
 * conflicts are gone falls back to the changes.
 */
export function viewAfterStatus(
  view: WorkingCopyView,
  previousConflicts: number,
  conflicts: number,
): WorkingCopyView {
  if (conflicts > 0 && previousConflicts === 0) return 'conflicts';
  if (conflicts === 0 && view === 'conflicts') return 'changes';
  return view;
}
