import type { ComponentProps, ReactNode } from 'react';
import { cx } from './class-names';

const tones = {
  surface: 'border border-line bg-surface',
  nested: 'border border-line bg-surface-2',
  canvas: 'border border-line bg-canvas',
  ghost: 'bg-transparent',
};

export interface PanelProps extends ComponentProps<'div'> {
  tone?: keyof typeof tones;
  /** Lifted off the page with the panel shadow. */
  elevated?: boolean;
  /** Highlights on hover, for panels that act as one control. */
  interactive?: boolean;
}

type PanelLook = Pick<PanelProps, 'tone' | 'elevated' | 'interactive'>;

/** The panel's classes, for elements that are panels but not divs. */
export function panelClass({
  tone = 'surface',
  elevated = false,
  interactive = false,
}: PanelLook = {}) {
  return cx(
    'flex flex-col overflow-hidden rounded-panel',
    tones[tone],
    elevated && 'shadow-panel',
    interactive &&
      'transition-colors duration-(--duration-instant) hover:border-line-strong hover:bg-surface-2',
  );
}

export function Panel({ tone, elevated, interactive, className, ...props }: PanelProps) {
  return <div className={cx(panelClass({ tone, elevated, interactive }), className)} {...props} />;
}

export interface PanelHeaderProps extends Omit<ComponentProps<'div'>, 'title'> {
  title?: ReactNode;
  description?: ReactNode;
  /** Controls at the right end. */
  actions?: ReactNode;
  borderless?: boolean;
}

/** A row of at least 44 px: title and description on the left, actions on the right. */
export function PanelHeader({
  title,
  description,
  actions,
  borderless = false,
  className,
  children,
  ...props
}: PanelHeaderProps) {
  return (
    <div
      className={cx(
        'flex min-h-11 shrink-0 items-center gap-3 px-3.5 py-2',
        !borderless && 'border-b border-line-subtle',
        className,
      )}
      {...props}
    >
      {(title !== undefined || description !== undefined) && (
        <div className="min-w-0 flex-1">
          {typeof title === 'string' ? <PanelTitle>{title}</PanelTitle> : title}
          {description && <p className="truncate text-sm text-fg-3">{description}</p>}
        </div>
      )}
      {children}
      {actions && <div className="ml-auto flex shrink-0 items-center gap-1.5">{actions}</div>}
    </div>
  );
}

export function PanelTitle({ className, ...props }: ComponentProps<'h3'>) {
  return <h3 className={cx('truncate text-base font-semibold text-fg', className)} {...props} />;
}

export interface PanelBodyProps extends ComponentProps<'div'> {
  /** No padding, for content that reaches the edges such as a list. */
  flush?: boolean;
  /** Scrolls when taller than the panel allows. */
  scroll?: boolean;
}

export function PanelBody({ flush = false, scroll = false, className, ...props }: PanelBodyProps) {
  return (
    <div
      className={cx('min-h-0 flex-1', !flush && 'p-3.5', scroll && 'overflow-y-auto', className)}
      {...props}
    />
  );
}

export function PanelFooter({ className, ...props }: ComponentProps<'div'>) {
  return (
    <div
      className={cx(
        'flex shrink-0 items-center gap-2 border-t border-line-subtle px-3.5 py-2.5',
        className,
      )}
      {...props}
    />
  );
}
