import { queryOptions, useMutation, useQueryClient } from '@tanstack/react-query';
import { listNotifications, markAllNotificationsRead, markNotificationRead } from '../api';
import { errorMessage } from '../hooks/error-message';
import { queryKeys } from '../query/query-keys';
import type { Uuid } from '@vantor/contract';
import { useToast } from '../toast';
import { notificationStore } from './notification-store';

/** At most this many notifications are asked for and shown. */
export const NOTIFICATIONS_LIMIT = 50;

/** The key holds the whole page; readers take its items with `itemsOf`. */
export const notificationsQuery = () => {
  const params = { per_page: NOTIFICATIONS_LIMIT } as const;
  return queryOptions({
    queryKey: queryKeys.notifications.list(params),
    queryFn: ({ signal }) => listNotifications(params, { signal }),
    staleTime: 15_000,
  });
};

/** Marks one read at once; a failure stays silent and the next fetch shows the server's view. */
export function useMarkNotificationRead() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (id: Uuid) => markNotificationRead(id),
    onMutate: (id) => notificationStore.getState().markRead(id),
    onSuccess: () => void queryClient.invalidateQueries({ queryKey: queryKeys.notifications.all }),
  });
}

export const MARK_ALL_FAILED = 'Could not mark everything as read';

export function useMarkAllNotificationsRead() {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: () => markAllNotificationsRead(),
    onMutate: () => notificationStore.getState().markAllRead(),
    onSuccess: () => void queryClient.invalidateQueries({ queryKey: queryKeys.notifications.all }),
    onError: (error) =>
      toast({
        title: MARK_ALL_FAILED,
        description: errorMessage(error, 'The request failed.'),
        tone: 'danger',
      }),
  });
}
