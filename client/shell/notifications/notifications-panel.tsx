import { useQuery } from '@tanstack/react-query';
import { CheckCheck, Inbox } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { useNavigate } from 'react-router';
import {
  NOTIFICATIONS_LIMIT,
  notificationRoute,
  notificationsQuery,
  notificationStore,
  useMarkAllNotificationsRead,
  useMarkNotificationRead,
  useNotificationStore,
} from '../../core/notifications';
import { itemsOf } from '../../core/query';
import type { Notification } from '@vantor/contract';
import { routes } from '../../core/routes';
import { uiStore } from '../../core/stores';
import { Button, EmptyState, ErrorState, LoadingState, Separator, Tooltip } from '../../kit';
import { NotificationRow } from './notification-row';

const noIds: ReadonlySet<string> = new Set();

const closePanel = () => uiStore.getState().setNotificationsOpen(false);

/**
 * Puts each list the panel's own request fetches into the store. What the cache held before the
 * panel opened is no delivery: the store may have moved on since (live arrivals, read marks).
 */
function useDeliveredNotifications() {
  const query = useQuery({ ...notificationsQuery(), select: itemsOf });
  const applied = useRef(query.dataUpdatedAt);
  useEffect(() => {
    if (!query.data || query.dataUpdatedAt === applied.current) return;
    applied.current = query.dataUpdatedAt;
    notificationStore.getState().setItems(query.data);
  }, [query.data, query.dataUpdatedAt]);
  return query;
}

function Section({
  title,
  items,
  highlighted,
  onChoose,
  onMarkRead,
}: {
  title: string;
  items: readonly Notification[];
  highlighted: ReadonlySet<string>;
  onChoose: (notification: Notification) => void;
  onMarkRead: (notification: Notification) => void;
}) {
  if (items.length === 0) return null;
  return (
    <section aria-label={title}>
      <h3 className="flex items-center gap-1.5 px-3 pt-2.5 pb-1 text-2xs font-medium tracking-wide text-fg-section uppercase">
        {title}
        <span className="text-fg-muted tabular-nums">{items.length}</span>
      </h3>
      <ul>
        {items.map((notification) => (
          <li key={notification.id} className="relative">
            <NotificationRow
              notification={notification}
              highlighted={highlighted.has(notification.id)}
              onChoose={onChoose}
              onMarkRead={onMarkRead}
            />
          </li>
        ))}
      </ul>
    </section>
  );
}

export interface NotificationsPanelProps {
  /** Ids that arrived while the panel was closed. */
  highlighted?: ReadonlySet<string>;
}

/** The signed-in user's notifications: unread first, then the earlier ones. */
export function NotificationsPanel({ highlighted = noIds }: NotificationsPanelProps) {
  const navigate = useNavigate();
  const items = useNotificationStore((state) => state.items);
  const unreadCount = useNotificationStore((state) => state.unreadCount);
  const query = useDeliveredNotifications();
  const markOne = useMarkNotificationRead();
  const markAll = useMarkAllNotificationsRead();

  const markRead = (notification: Notification) => {
    if (!notification.read) markOne.mutate(notification.id);
  };
  const choose = (notification: Notification) => {
    markRead(notification);
    const route = notificationRoute(notification);
    if (route === null) return;
    void navigate(route);
    closePanel();
  };
  const open = (route: string) => {
    void navigate(route);
    closePanel();
  };

  const shown = items.slice(0, NOTIFICATIONS_LIMIT);
  const rows = { onChoose: choose, onMarkRead: markRead };
  let body;
  if (query.isPending && items.length === 0) {
    body = <LoadingState variant="list" count={4} label="Loading notifications" />;
  } else if (query.isError && items.length === 0) {
    body = (
      <ErrorState
        compact
        title="Notifications unavailable"
        error={query.error}
        onRetry={() => void query.refetch()}
        className="m-3"
      />
    );
  } else if (items.length === 0) {
    body = (
      <EmptyState
        size="sm"
        icon={<Inbox />}
        title="You are all caught up"
        description="Review requests, CI results and deployments will land here."
      />
    );
  } else {
    body = (
      <>
        <Section
          title="Unread"
          items={shown.filter((item) => !item.read)}
          highlighted={highlighted}
          {...rows}
        />
        <Section
          title="Earlier"
          items={shown.filter((item) => item.read)}
          highlighted={noIds}
          {...rows}
        />
      </>
    );
  }

  const nothingUnread = unreadCount === 0;
  return (
    <div className="flex max-h-[440px] min-h-0 flex-col">
      <header className="flex h-9 shrink-0 items-center gap-2 pr-1.5 pl-3">
        <h2 className="text-base font-semibold text-fg">Notifications</h2>
        {!nothingUnread && <span className="text-xs text-fg-muted">{unreadCount} new</span>}
        <Tooltip content={nothingUnread ? 'Nothing is unread' : undefined}>
          {/* A disabled button takes no pointer, so its wrapper carries the tooltip. */}
          <span className="ml-auto inline-flex" tabIndex={nothingUnread ? 0 : undefined}>
            <Button
              variant="ghost"
              size="sm"
              leftIcon={<CheckCheck className="size-3.5" />}
              disabled={nothingUnread || markAll.isPending}
              onClick={() => markAll.mutate()}
            >
              Mark all read
            </Button>
          </span>
        </Tooltip>
      </header>
      <Separator />
      <div className="min-h-0 flex-1 overflow-y-auto">{body}</div>
      <Separator />
      <footer className="flex h-9 shrink-0 items-center justify-between px-1.5">
        <Button variant="ghost" size="sm" onClick={() => open(routes.activity())}>
          View all activity
        </Button>
        <Button variant="ghost" size="sm" onClick={() => open(routes.settings('notifications'))}>
          Settings
        </Button>
      </footer>
    </div>
  );
}
