import type { ComponentProps, ReactNode } from 'react';
import { Breadcrumbs, type BreadcrumbItem } from './breadcrumbs';
import { cx } from './class-names';

export interface PageHeaderProps extends Omit<ComponentProps<'header'>, 'title'> {
  /** A short lead before the title, such as a number. */
  eyebrow?: ReactNode;
  title: ReactNode;
  /** Beside the title, such as a status pill. */
  badge?: ReactNode;
  subtitle?: ReactNode;
  /** A wrapping line of small facts under the subtitle. */
  meta?: ReactNode;
  actions?: ReactNode;
  breadcrumbs?: readonly BreadcrumbItem[];
  headingLevel?: 1 | 2 | 3;
}

export function PageHeader({
  eyebrow,
  title,
  badge,
  subtitle,
  meta,
  actions,
  breadcrumbs,
  headingLevel = 1,
  className,
  ...props
}: PageHeaderProps) {
  const Heading = `h${headingLevel}` as const;
  return (
    <header className={cx('flex min-w-0 flex-col gap-1.5', className)} {...props}>
      {breadcrumbs && breadcrumbs.length > 0 && (
        <Breadcrumbs items={breadcrumbs} className="mb-1" />
      )}
      <div className="flex min-w-0 items-center gap-2.5">
        {eyebrow !== undefined && (
          <span className="shrink-0 text-xl text-fg-muted tabular-nums">{eyebrow}</span>
        )}
        <Heading className="min-w-0 truncate text-xl font-semibold text-fg-strong">{title}</Heading>
        {badge}
        {actions && <div className="ml-auto flex shrink-0 items-center gap-2">{actions}</div>}
      </div>
      {subtitle && <div className="text-base text-fg-2">{subtitle}</div>}
      {meta && (
        <div className="flex flex-wrap items-center gap-x-3 gap-y-1 text-sm text-fg-muted">
          {meta}
        </div>
      )}
    </header>
  );
}
