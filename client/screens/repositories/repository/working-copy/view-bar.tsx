import { countLabel } from '../../../../core/format';
import { SegmentedControl } from '../../../../kit';
import type { WorkingCopyView } from './working-copy-view';

/** Chooses the view and tells where the working copy is and how much changed in it. */
export function ViewBar({
  view,
  onViewChange,
  views,
  conflicts,
  changes,
  path,
}: {
  view: WorkingCopyView;
  onViewChange: (view: WorkingCopyView) => void;
  /** The views on offer, in order. */
  views: readonly WorkingCopyView[];
  conflicts: number;
  changes: number;
  path: string;
}) {
  const labels: Record<WorkingCopyView, string> = {
    changes: 'Changes',
    history: 'History',
    conflicts: conflicts > 0 ? `Conflicts ${conflicts}` : 'Conflicts',
  };
  return (
    <div className="flex h-9 items-center gap-3 border-b border-line-subtle px-3.5 text-sm">
      <SegmentedControl
        size="sm"
        aria-label="Working copy view"
        value={view}
        onValueChange={onViewChange}
        items={views.map((value) => ({
          value,
          label: labels[value],
          disabled: value === 'conflicts' && conflicts === 0,
        }))}
      />
      <span title={path} className="min-w-0 flex-1 truncate font-mono text-fg-3">
        {path}
      </span>
      <span className="shrink-0 text-fg-3">{countLabel(changes, 'change')}</span>
    </div>
  );
}
