import type { ComponentProps, ReactNode } from 'react';
import { cx } from './class-names';

const sizes = {
  sm: { box: 'gap-2 px-4 py-6', circle: 'size-8 [&_svg]:size-4', title: 'text-base' },
  md: { box: 'gap-2.5 px-6 py-10', circle: 'size-10 [&_svg]:size-5', title: 'text-md' },
  lg: { box: 'gap-3 px-8 py-16', circle: 'size-12 [&_svg]:size-6', title: 'text-lg' },
};

export interface EmptyStateProps extends Omit<ComponentProps<'div'>, 'title'> {
  size?: keyof typeof sizes;
  icon?: ReactNode;
  /** Colours of the icon circle; neutral by default. */
  iconClassName?: string;
  title: ReactNode;
  description?: ReactNode;
  /** At most one action, such as a button. */
  action?: ReactNode;
}

export function EmptyState({
  size = 'md',
  icon,
  iconClassName,
  title,
  description,
  action,
  className,
  children,
  ...props
}: EmptyStateProps) {
  const scale = sizes[size];
  return (
    <div
      className={cx('flex flex-col items-center justify-center text-center', scale.box, className)}
      {...props}
    >
      {icon && (
        <div
          aria-hidden
          className={cx(
            'flex items-center justify-center rounded-full',
            iconClassName ?? 'bg-surface-2 text-fg-3',
            scale.circle,
          )}
        >
          {icon}
        </div>
      )}
      <p className={cx('font-semibold text-fg', scale.title)}>{title}</p>
      {description && <div className="max-w-sm text-sm text-fg-3">{description}</div>}
      {children}
      {action && <div className="mt-1">{action}</div>}
    </div>
  );
}
