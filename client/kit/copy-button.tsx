import { Check, Copy } from 'lucide-react';
import { useCopyToClipboard } from '../core/hooks';
import { cx } from './class-names';
import { IconButton, type IconButtonProps } from './icon-button';
import { Tooltip } from './tooltip';

export interface CopyButtonProps extends Omit<IconButtonProps, 'label' | 'icon' | 'value'> {
  /** The text put on the clipboard. */
  value: string;
  label?: string;
  copiedLabel?: string;
}

/** Copies a value and confirms it for a moment with a check mark. */
export function CopyButton({
  value,
  label = 'Copy',
  copiedLabel = 'Copied',
  size = 'sm',
  variant = 'ghost',
  onClick,
  className,
  ...props
}: CopyButtonProps) {
  const { copied, failed, copy } = useCopyToClipboard();
  const shownLabel = copied ? copiedLabel : failed ? 'Clipboard unavailable' : label;
  return (
    <Tooltip content={shownLabel}>
      <IconButton
        label={shownLabel}
        // The tooltip already says it; a native title would say it twice.
        title={undefined}
        icon={copied ? <Check /> : <Copy />}
        size={size}
        variant={variant}
        className={cx(copied && 'text-success hover:text-success', className)}
        onClick={(event) => {
          // A copy button inside a clickable row must not also open the row.
          event.stopPropagation();
          onClick?.(event);
          void copy(value);
        }}
        {...props}
      />
    </Tooltip>
  );
}
