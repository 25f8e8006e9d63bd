import type { Notification } from '@vantor/contract';

/**
 * The in-app route a notification opens, or null when it has none. Only a path of this app is
 * followed: an address elsewhere ("https:…", "//host") counts as no linked screen.
 */
export function notificationRoute(notification: Notification): string | null {
  const link = notification.link;
  if (typeof link !== 'string' || !link.startsWith('/')) return null;
  if (link.startsWith('//') || link.startsWith('/\\')) return null;
  return link;
}
