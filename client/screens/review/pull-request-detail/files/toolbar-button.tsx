import type { ReactNode } from 'react';
import { IconButton, Tooltip, cx } from '../../../../kit';

export interface ToolbarButtonProps {
  label: string;
  /** The hover hint; the label when not given. */
  tooltip?: string;
  shortcut?: string;
  icon: ReactNode;
  /** A toggle's state; leave out for a plain button. */
  pressed?: boolean;
  disabled?: boolean;
  onClick: () => void;
}

/** An icon button of the diff toolbar, with its hint. */
export function ToolbarButton({
  label,
  tooltip,
  shortcut,
  icon,
  pressed,
  disabled,
  onClick,
}: ToolbarButtonProps) {
  return (
    <Tooltip content={tooltip ?? label} shortcut={shortcut}>
      <IconButton
        label={label}
        title={undefined}
        icon={icon}
        size="sm"
        aria-pressed={pressed}
        disabled={disabled}
        onClick={onClick}
        className={cx(pressed && 'bg-accent-subtle text-accent-text hover:bg-accent-subtle')}
      />
    </Tooltip>
  );
}
