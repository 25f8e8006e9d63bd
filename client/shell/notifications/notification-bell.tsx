import { Bell } from 'lucide-react';
import { motion } from 'motion/react';
import { useNotificationStore } from '../../core/notifications';
import { usePrefersReducedMotion } from '../../core/hooks';
import { uiStore, useUiStore } from '../../core/stores';
import { Bump, IconButton, Popover, PopoverContent, PopoverTrigger, Tooltip } from '../../kit';
import { useFreshIds } from './fresh-notifications';
import { NotificationsPanel } from './notifications-panel';

const setOpen = (open: boolean) => uiStore.getState().setNotificationsOpen(open);

export function bellLabel(unread: number): string {
  return unread === 0 ? 'Notifications, nothing unread' : `Notifications, ${unread} unread`;
}

export interface NotificationBellProps {
  /** The key hint of the shortcut that opens the panel, as the tooltip shows it. */
  shortcut?: string;
}

/** The title bar's bell: the unread count, and the notifications panel below it. */
export function NotificationBell({ shortcut }: NotificationBellProps) {
  const open = useUiStore((state) => state.notificationsOpen);
  const unread = useNotificationStore((state) => state.unreadCount);
  const fresh = useFreshIds();
  const reduced = usePrefersReducedMotion();
  const pulsing = fresh.pending.size > 0 && !reduced;

  return (
    <Popover open={open} onOpenChange={setOpen}>
      <Tooltip content="Notifications" shortcut={shortcut}>
        <PopoverTrigger asChild>
          <IconButton
            label={bellLabel(unread)}
            // The tooltip replaces the plain hover title.
            title={undefined}
            className="relative"
            icon={
              <>
                <motion.span
                  className="inline-flex"
                  data-pulsing={pulsing || undefined}
                  animate={pulsing ? { scale: [1, 1.18, 1], opacity: [1, 0.7, 1] } : { scale: 1 }}
                  transition={pulsing ? { duration: 1.4, repeat: Infinity } : { duration: 0 }}
                >
                  <Bell />
                </motion.span>
                {/* Kept mounted at zero so that the first unread one still makes it grow. */}
                <Bump
                  value={unread}
                  aria-hidden
                  hidden={unread === 0}
                  className="absolute -top-0.5 -right-0.5 h-4 min-w-4 rounded-full bg-danger-badge px-1 text-center text-2xs leading-4 font-semibold text-white"
                >
                  {unread > 9 ? '9+' : unread}
                </Bump>
              </>
            }
          />
        </PopoverTrigger>
      </Tooltip>
      <PopoverContent
        align="end"
        sideOffset={8}
        flush
        aria-label="Notifications"
        className="w-[380px] max-w-[calc(100vw-16px)] overflow-hidden"
      >
        <NotificationsPanel highlighted={fresh.highlighted} />
      </PopoverContent>
    </Popover>
  );
}
