import { ChevronUp, PanelLeftClose, PanelLeftOpen } from 'lucide-react';
import { useState } from 'react';
import { displayName } from '@vantor/contract';
import { useAuthStore } from '../../core/session';
import { formatShortcut } from '../../core/shortcuts';
import { uiStore } from '../../core/stores';
import { Avatar, cx, focusRing, IconButton, Tooltip } from '../../kit';
import { AccountMenu, accountButtonLabel } from '../account/account-menu';

const toggleSidebar = () => uiStore.getState().toggleSidebar();

/** The account button and the collapse switch at the foot of the sidebar. */
export function SidebarFooter({ collapsed }: { collapsed: boolean }) {
  const user = useAuthStore((state) => state.user);
  const [menuOpen, setMenuOpen] = useState(false);
  const name = user ? displayName(user) : 'Signed out';
  const collapseLabel = collapsed ? 'Expand sidebar' : 'Collapse sidebar';

  return (
    <div className={cx('flex gap-1 p-2', collapsed ? 'flex-col items-center' : 'items-center')}>
      <AccountMenu side="top" align="start" onOpenChange={setMenuOpen}>
        <button
          type="button"
          aria-label={accountButtonLabel(name)}
          className={cx(
            'flex min-w-0 items-center gap-2.5 rounded-md p-1 text-left hover:bg-surface-2 data-[state=open]:bg-surface-2',
            !collapsed && 'flex-1',
            focusRing,
          )}
        >
          <Avatar name={name} src={user?.avatar_url} size={32} />
          {!collapsed && (
            <>
              <span className="flex min-w-0 flex-1 flex-col">
                <span className="truncate text-base font-medium text-fg">{name}</span>
                <span className="truncate text-xs text-fg-muted">
                  {user ? user.role_hint || '' : 'No active session'}
                </span>
              </span>
              <ChevronUp
                aria-hidden
                className={cx(
                  'size-3.5 shrink-0 text-fg-muted transition-transform duration-(--duration-fast)',
                  menuOpen && 'rotate-180',
                )}
              />
            </>
          )}
        </button>
      </AccountMenu>
      <Tooltip content={collapseLabel} shortcut={formatShortcut('mod+b')} side="right">
        <IconButton
          label={collapseLabel}
          // The tooltip replaces the plain hover title.
          title={undefined}
          icon={collapsed ? <PanelLeftOpen /> : <PanelLeftClose />}
          onClick={toggleSidebar}
        />
      </Tooltip>
    </div>
  );
}
