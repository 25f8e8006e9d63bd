import { X } from 'lucide-react';
import type { ComponentProps } from 'react';
import { LabelColor } from '../core/vocabulary';
import { cx, focusRing } from './class-names';

const colours: Record<LabelColor, string> = {
  purple: 'bg-label-purple-bg text-label-purple-text',
  blue: 'bg-label-blue-bg text-label-blue-text',
  amber: 'bg-label-amber-bg text-label-amber-text',
  green: 'bg-label-green-bg text-label-green-text',
  red: 'bg-label-red-bg text-label-red-text',
  gray: 'bg-surface-2 text-fg-2',
};

const sizes = {
  xs: 'h-4 gap-0.5 px-1.5 text-2xs',
  sm: 'h-5 gap-1 px-2 text-xs',
  md: 'h-6 gap-1 px-2.5 text-sm',
};

export interface TagProps extends ComponentProps<'span'> {
  /** A label colour (`LabelColor`); an unknown colour is drawn gray. */
  color?: string;
  size?: keyof typeof sizes;
  /** Highlights on hover, for tags that act as a filter. */
  interactive?: boolean;
  /** Shows a remove button; it does not trigger the tag itself. */
  onRemove?: () => void;
}

export function Tag({
  color = 'gray',
  size = 'sm',
  interactive = false,
  onRemove,
  className,
  children,
  ...props
}: TagProps) {
  const text = typeof children === 'string' || typeof children === 'number' ? String(children) : '';
  return (
    <span
      className={cx(
        'inline-flex max-w-full shrink-0 items-center rounded-full font-medium whitespace-nowrap',
        LabelColor.has(color) ? colours[color] : colours.gray,
        interactive && 'cursor-pointer hover:brightness-110',
        sizes[size],
        className,
      )}
      {...props}
    >
      <span className="truncate">{children}</span>
      {onRemove && (
        <button
          type="button"
          aria-label={text ? `Remove ${text}` : 'Remove label'}
          onClick={(event) => {
            event.stopPropagation();
            onRemove();
          }}
          className={cx('-mr-1 rounded-full p-0.5 opacity-70 hover:opacity-100', focusRing)}
        >
          <X aria-hidden className="size-2.5" />
        </button>
      )}
    </span>
  );
}
