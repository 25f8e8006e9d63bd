import type { ReactElement } from 'react';
import {
  Button,
  IconButton,
  Tooltip,
  type ButtonProps,
  type IconButtonProps,
} from '../../../shell/components';

/**
 * A control that cannot act takes neither pointer nor focus, so the reason hangs on a focusable
 * wrapper around it.
 */
function WithReason({ reason, children }: { reason: string; children: ReactElement }) {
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

export interface DisabledReasonButtonProps extends ButtonProps {
  /** Why the button cannot act; it is disabled while there is one. */
  disabledReason?: string | null;
  /** Shown on hover while the button can act. */
  hint?: string;
}

export function DisabledReasonButton({
  disabledReason,
  hint,
  className,
  block,
  ...props
}: DisabledReasonButtonProps) {
  if (disabledReason) {
    return (
      <WithReason reason={disabledReason}>
        <Button {...props} block={block} className={className} disabled />
      </WithReason>
    );
  }
  return (
    <Tooltip content={hint}>
      <Button {...props} block={block} className={className} />
    </Tooltip>
  );
}

export interface DisabledReasonIconButtonProps extends IconButtonProps {
  disabledReason?: string | null;
}

export function DisabledReasonIconButton({
  disabledReason,
  label,
  ...props
}: DisabledReasonIconButtonProps) {
  if (disabledReason) {
    return (
      <WithReason reason={disabledReason}>
        <IconButton {...props} label={label} title={undefined} disabled />
      </WithReason>
    );
  }
  return (
    <Tooltip content={label}>
      <IconButton {...props} label={label} title={undefined} />
    </Tooltip>
  );
}
