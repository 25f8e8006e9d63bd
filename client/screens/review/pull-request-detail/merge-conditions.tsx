import { Check, CircleX, TriangleAlert } from 'lucide-react';
import type { MergeState } from './merge-rules';

/** The blockers, then the conditions that are met. */
export function MergeConditions({ state }: { state: MergeState }) {
  return (
    <ul className="flex flex-col gap-1.5 text-sm">
      {state.blockers.map((blocker) => (
        <li key={blocker.id} className="flex items-start gap-2 text-fg-2">
          {blocker.severity === 'error' ? (
            <CircleX aria-label="Blocking" className="mt-0.5 size-3.5 shrink-0 text-danger" />
          ) : (
            <TriangleAlert aria-label="Warning" className="mt-0.5 size-3.5 shrink-0 text-warning" />
          )}
          {blocker.message}
        </li>
      ))}
      {state.satisfied.map((condition) => (
        <li key={condition} className="flex items-start gap-2 text-fg-3">
          <Check aria-hidden className="mt-0.5 size-3.5 shrink-0 text-success" />
          {condition}
        </li>
      ))}
    </ul>
  );
}
