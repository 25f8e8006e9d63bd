import { CheckCircle2, CircleDot } from 'lucide-react';
import { cx } from '../../../kit';
import type { IssueState } from '../../../core/vocabulary';

export function IssueStateIcon({ state, className }: { state: IssueState; className?: string }) {
  const Icon = state === 'open' ? CircleDot : CheckCircle2;
  return (
    <Icon
      aria-hidden="true"
      className={cx(
        'size-4 shrink-0',
        state === 'open' ? 'text-success' : 'text-purple',
        className,
      )}
    />
  );
}

/** "#12 opened 3 days ago by Ada"; a closed issue reads "closed", still from its creation. */
export const issueVerb = (state: IssueState) => (state === 'open' ? 'opened' : 'closed');
