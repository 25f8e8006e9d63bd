import { Fragment, type ComponentProps, type ReactNode } from 'react';
import { cx } from './class-names';

const sizes = { sm: 'h-[18px] min-w-[18px] text-2xs', md: 'h-5 min-w-5 text-xs' };
export type KbdSize = keyof typeof sizes;

export interface KbdProps extends ComponentProps<'kbd'> {
  size?: KbdSize;
}

/** One key cap. */
export function Kbd({ size = 'md', className, ...props }: KbdProps) {
  return (
    <kbd
      className={cx(
        'inline-flex items-center justify-center rounded-sm border border-line border-b-line-strong bg-surface-2 px-1 font-sans font-medium text-fg-3',
        sizes[size],
        className,
      )}
      {...props}
    />
  );
}

export interface KbdGroupProps extends Omit<ComponentProps<'span'>, 'children'> {
  keys: readonly string[];
  size?: KbdSize;
  /** Shown between the keys, for example "+" or "then". */
  separator?: ReactNode;
}

/** A key combination: several caps side by side. */
export function KbdGroup({ keys, size = 'md', separator, className, ...props }: KbdGroupProps) {
  return (
    <span className={cx('inline-flex items-center gap-0.5', className)} {...props}>
      {keys.map((key, index) => (
        <Fragment key={`${index}-${key}`}>
          {index > 0 && separator !== undefined && (
            <span className="px-0.5 text-2xs text-fg-muted">{separator}</span>
          )}
          <Kbd size={size}>{key}</Kbd>
        </Fragment>
      ))}
    </span>
  );
}
