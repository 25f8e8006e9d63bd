import {
  Button,
  IconButton,
  ReasonTooltip,
  Tooltip,
  type ButtonProps,
  type IconButtonProps,
} from '../../../kit';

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
      <ReasonTooltip reason={disabledReason}>
        <Button {...props} block={block} className={className} disabled />
      </ReasonTooltip>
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
      <ReasonTooltip reason={disabledReason}>
        <IconButton {...props} label={label} title={undefined} disabled />
      </ReasonTooltip>
    );
  }
  return (
    <Tooltip content={label}>
      <IconButton {...props} label={label} title={undefined} />
    </Tooltip>
  );
}
