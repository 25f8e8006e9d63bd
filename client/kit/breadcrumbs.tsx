import { GitBranch } from 'lucide-react';
import { Fragment, type ComponentProps, type ReactNode } from 'react';
import { Link } from 'react-router';
import { cx, focusRing } from './class-names';

export interface BreadcrumbItem {
  readonly label: string;
  /** Where the crumb leads; without one it is plain text. */
  readonly route?: string;
  readonly icon?: ReactNode;
  /** A branch crumb shows a branch glyph. */
  readonly kind?: 'branch';
}

const ELLIPSIS = 'ellipsis';

/** A trail longer than `maxItems` keeps its first crumb, an ellipsis and its last two. */
export function visibleCrumbs<T>(items: readonly T[], maxItems = 5): (T | typeof ELLIPSIS)[] {
  if (items.length <= maxItems || items.length <= 3) return [...items];
  return [items[0] as T, ELLIPSIS, ...items.slice(-2)];
}

export interface BreadcrumbsProps extends Omit<ComponentProps<'nav'>, 'children'> {
  items: readonly BreadcrumbItem[];
  maxItems?: number;
}

export function Breadcrumbs({ items, maxItems = 5, className, ...props }: BreadcrumbsProps) {
  const crumbs = visibleCrumbs(items, maxItems);
  return (
    <nav aria-label="Breadcrumb" className={cx('min-w-0', className)} {...props}>
      <ol className="flex min-w-0 items-center gap-1.5 text-sm text-fg-3">
        {crumbs.map((crumb, index) => {
          const last = index === crumbs.length - 1;
          return (
            <Fragment key={crumb === ELLIPSIS ? ELLIPSIS : `${index}-${crumb.label}`}>
              {index > 0 && (
                <li aria-hidden className="text-fg-muted">
                  /
                </li>
              )}
              <li className="flex max-w-[220px] min-w-0 items-center">
                {crumb === ELLIPSIS ? (
                  <span className="text-fg-muted">…</span>
                ) : (
                  <Crumb item={crumb} current={last} />
                )}
              </li>
            </Fragment>
          );
        })}
      </ol>
    </nav>
  );
}

function Crumb({ item, current }: { item: BreadcrumbItem; current: boolean }) {
  const content = (
    <>
      {item.kind === 'branch' ? <GitBranch aria-hidden className="size-3 shrink-0" /> : item.icon}
      <span className="truncate">{item.label}</span>
    </>
  );
  const shape = 'flex min-w-0 items-center gap-1 [&_svg]:size-3 [&_svg]:shrink-0';
  if (current) {
    return (
      <span aria-current="page" className={cx(shape, 'font-medium text-fg')}>
        {content}
      </span>
    );
  }
  if (item.route !== undefined) {
    return (
      <Link to={item.route} className={cx(shape, 'rounded-sm hover:text-fg', focusRing)}>
        {content}
      </Link>
    );
  }
  return <span className={shape}>{content}</span>;
}
