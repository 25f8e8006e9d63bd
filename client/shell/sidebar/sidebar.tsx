import { useUiStore } from '../../core/stores';
import { cx, Separator } from '../../kit';
import { NavList } from './nav-list';
import { OrganizationSwitcher } from './organization-switcher';
import { RepositoryTree } from './repository-tree';
import { SidebarFooter } from './sidebar-footer';

/** Navigation, the organization, the repository tree and the account. */
export function Sidebar() {
  const collapsed = useUiStore((state) => state.sidebarCollapsed);
  return (
    <aside
      aria-label="Primary"
      className={cx(
        'flex shrink-0 flex-col overflow-hidden bg-sidebar transition-[width] duration-(--duration-fast) ease-(--ease-standard)',
        collapsed ? 'w-14' : 'w-sidebar',
      )}
    >
      <div className={cx('flex min-h-0 flex-1 flex-col gap-5 pt-3', collapsed ? 'px-2' : 'px-3')}>
        <OrganizationSwitcher collapsed={collapsed} />
        <NavList collapsed={collapsed} />
        {!collapsed && <RepositoryTree />}
      </div>
      <Separator />
      <SidebarFooter collapsed={collapsed} />
    </aside>
  );
}
