import { displayName } from '@vantor/contract';
import { useAuthStore } from '../../core/session';
import { formatShortcut } from '../../core/shortcuts';
import { Avatar, cx, focusRing } from '../../kit';
import { AccountMenu, accountButtonLabel } from '../account/account-menu';
import { NotificationBell } from '../notifications';
import { ReconnectingIndicator } from './reconnecting-indicator';
import { TitleSearch } from './title-search';
import { WindowControls } from './window-controls';

function AccountButton() {
  const user = useAuthStore((state) => state.user);
  const name = user ? displayName(user) : 'Signed out';
  return (
    <AccountMenu side="bottom" align="end">
      <button
        type="button"
        aria-label={accountButtonLabel(name)}
        className={cx('rounded-full', focusRing)}
      >
        <Avatar name={name} src={user?.avatar_url} size={28} />
      </button>
    </AccountMenu>
  );
}

/**
 * The frameless window's title bar. The whole bar drags the window; the host leaves its
 * buttons and the search box to the pointer.
 */
export function TitleBar() {
  return (
    <header
      data-drag-region="deep"
      className="flex h-titlebar shrink-0 items-center gap-4 border-b border-line-titlebar bg-app pr-4 pl-5 select-none"
    >
      <WindowControls />
      <span className="text-md font-semibold text-fg-strong">Vantor Tarnhold</span>
      <div className="ml-auto flex min-w-0 items-center gap-3">
        <ReconnectingIndicator />
        <TitleSearch />
        <NotificationBell shortcut={formatShortcut('mod+shift+n')} />
        <AccountButton />
      </div>
    </header>
  );
}
