import { Check } from 'lucide-react';
import { notificationRoute } from '../../core/notifications';
import type { Notification } from '@vantor/contract';
import {
  cx,
  focusRing,
  IconButton,
  IconCircle,
  NewItemHighlight,
  RelativeTime,
  Tooltip,
} from '../../kit';
import { notificationKindStyle } from './notification-kind-style';

export interface NotificationRowProps {
  notification: Notification;
  /** Arrived while the panel was closed. */
  highlighted: boolean;
  onChoose: (notification: Notification) => void;
  onMarkRead: (notification: Notification) => void;
}

export function NotificationRow({
  notification,
  highlighted,
  onChoose,
  onMarkRead,
}: NotificationRowProps) {
  const kind = notificationKindStyle(notification.kind);
  const unread = !notification.read;
  return (
    <NewItemHighlight
      active={highlighted}
      data-highlighted={highlighted || undefined}
      className={cx('group', highlighted && 'bg-accent-subtle/40')}
    >
      <button
        type="button"
        aria-label={`${kind.label}: ${notification.title}`}
        onClick={() => onChoose(notification)}
        className={cx(
          'flex w-full items-start gap-2.5 px-3 py-2.5 text-left hover:bg-surface-2',
          focusRing,
          unread && 'pr-10',
        )}
      >
        <IconCircle icon={kind.glyph} tone={kind.tone} />
        <span className="flex min-w-0 flex-1 flex-col gap-0.5">
          <span className="flex items-center gap-1.5">
            <span
              className={cx('truncate text-base', unread ? 'font-medium text-fg' : 'text-fg-2')}
            >
              {notification.title}
            </span>
            {unread && (
              <span
                role="img"
                aria-label="Unread"
                className="size-1.5 shrink-0 rounded-full bg-accent"
              />
            )}
          </span>
          <span className="line-clamp-2 text-sm text-fg-3">{notification.body}</span>
          <span className="text-xs text-fg-muted">
            <RelativeTime value={notification.created_at} />
            {notificationRoute(notification) === null && ' · no linked screen'}
          </span>
        </span>
      </button>
      {unread && (
        <Tooltip content="Mark as read" side="left">
          <IconButton
            label={`Mark "${notification.title}" as read`}
            // The tooltip replaces the plain hover title.
            title={undefined}
            size="sm"
            icon={<Check />}
            onClick={() => onMarkRead(notification)}
            className="absolute top-2 right-2 opacity-0 group-focus-within:opacity-100 group-hover:opacity-100"
          />
        </Tooltip>
      )}
    </NewItemHighlight>
  );
}
