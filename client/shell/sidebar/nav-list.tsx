import { Link, useLocation } from 'react-router';
import { formatCompactCount } from '../../core/format';
import { useNavCounters } from '../../core/query';
import { formatShortcut } from '../../core/shortcuts';
import { Bump, cx, focusRing, StaggeredItem, Tooltip } from '../../kit';
import { isNavItemActive, navItems, type NavItem } from '../navigation/nav-items';

interface NavRowProps {
  item: NavItem;
  active: boolean;
  count: number | null;
  collapsed: boolean;
}

function NavRow({ item, active, count, collapsed }: NavRowProps) {
  const Icon = item.icon;
  const link = (
    <Link
      to={item.route}
      aria-current={active ? 'page' : undefined}
      className={cx(
        'flex h-8 items-center gap-2.5 rounded-md text-base transition-colors duration-(--duration-instant)',
        collapsed ? 'justify-center' : 'px-2.5',
        active
          ? 'bg-accent-nav font-medium text-accent-text'
          : 'text-fg-2 hover:bg-surface-2 hover:text-fg',
        focusRing,
      )}
    >
      <Icon aria-hidden className="size-4 shrink-0" />
      <span className={collapsed ? 'sr-only' : 'min-w-0 flex-1 truncate'}>{item.label}</span>
      {!collapsed && item.counter && (
        // Kept mounted at zero so that the first one still makes it grow.
        <Bump
          value={count ?? 0}
          hidden={!count}
          className={cx(
            'min-w-5 rounded-full px-1.5 text-center text-xs leading-[18px] font-medium',
            active ? 'bg-accent-subtle text-accent-text' : 'bg-surface-2 text-fg-3',
          )}
        >
          {formatCompactCount(count)}
        </Bump>
      )}
    </Link>
  );
  if (!collapsed) return link;
  return (
    <Tooltip content={item.label} shortcut={formatShortcut(item.shortcut)} side="right">
      {link}
    </Tooltip>
  );
}

/** The primary destinations, with the counters of open pull requests and issues. */
export function NavList({ collapsed }: { collapsed: boolean }) {
  const { pathname } = useLocation();
  const counters = useNavCounters();
  return (
    <nav aria-label="Sections" className="flex flex-col gap-0.5">
      {navItems.map((item, index) => (
        <StaggeredItem key={item.id} index={index}>
          <NavRow
            item={item}
            active={isNavItemActive(item, pathname)}
            count={item.counter ? counters[item.counter] : null}
            collapsed={collapsed}
          />
        </StaggeredItem>
      ))}
    </nav>
  );
}
