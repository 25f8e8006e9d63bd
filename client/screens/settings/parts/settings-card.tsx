import { useId, type ReactNode } from 'react';
import { cx, panelClass } from '../../../kit';

export interface SettingsCardProps {
  title: ReactNode;
  description?: ReactNode;
  /** Controls at the right of the header. */
  actions?: ReactNode;
  /** No body padding, for tables and rows that reach the edges. */
  flush?: boolean;
  className?: string;
  children?: ReactNode;
}

/** One panel of a settings section: a titled header and a body; a region named by its title. */
export function SettingsCard({
  title,
  description,
  actions,
  flush = false,
  className,
  children,
}: SettingsCardProps) {
  const titleId = useId();
  return (
    <section aria-labelledby={titleId} className={cx(panelClass(), className)}>
      <header className="flex items-start gap-3 border-b border-line-subtle px-4 py-3">
        <div className="min-w-0 flex-1">
          <h3 id={titleId} className="text-md font-semibold text-fg-strong">
            {title}
          </h3>
          {description && <p className="mt-0.5 text-sm text-fg-3">{description}</p>}
        </div>
        {actions && <div className="flex shrink-0 items-center gap-1.5">{actions}</div>}
      </header>
      <div className={cx('min-w-0', !flush && 'p-4')}>{children}</div>
    </section>
  );
}
