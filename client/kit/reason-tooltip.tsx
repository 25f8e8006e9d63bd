import type { ReactElement } from 'react';
import { cx } from './class-names';
import { Tooltip } from './tooltip';

/**
 * Explains why the control inside cannot act. A disabled control takes no pointer or focus, so
 * the explanation hangs on a focusable wrapper instead.
 */
export function ReasonTooltip({
  reason,
  className,
  children,
}: {
  /** Null when the control can act. */
  reason: string | null;
  /** Classes of the wrapper, such as its width. */
  className?: string;
  children: ReactElement;
}) {
  if (reason === null) return children;
  return (
    <Tooltip content={reason}>
      <span
        role="group"
        tabIndex={0}
        aria-label={reason}
        className={cx(
          'inline-flex rounded-md outline-none focus-visible:ring-2 focus-visible:ring-accent',
          className,
        )}
      >
        {children}
      </span>
    </Tooltip>
  );
}
