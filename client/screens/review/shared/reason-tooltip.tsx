import type { ReactElement } from 'react';
import { Tooltip } from '../../../shell/components';

/**
 * Explains why the control inside cannot act. A disabled control takes no pointer or focus, so
 * the explanation hangs on a focusable wrapper instead.
 */
export function ReasonTooltip({
  reason,
  children,
}: {
  /** Null when the control can act. */
  reason: string | null;
  children: ReactElement;
}) {
  if (reason === null) return children;
  return (
    <Tooltip content={reason}>
      <span
        tabIndex={0}
        aria-label={reason}
        className="inline-flex rounded-md outline-none focus-visible:ring-2 focus-visible:ring-accent"
      >
        {children}
      </span>
    </Tooltip>
  );
}
