import { useQueryClient } from '@tanstack/react-query';
import { useEffect } from 'react';
import { notificationsQuery, notificationStore } from '../../core/notifications';
import { invalidationBatcherOf, itemsOf, queryKeys } from '../../core/query';
import { realtimeClient } from '../../core/realtime';
import { authStore, useAuthStore } from '../../core/session';
import { useToast } from '../../core/toast';
import { applyRealtimeEvent } from './realtime-effects';

/**
 * The background work of a session: keeps the realtime channel connected while there is an
 * access token, loads the notifications, and turns events into refreshed data and toasts.
 * Renders nothing.
 */
export function SessionEffects(): null {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const accessToken = useAuthStore((state) => state.accessToken);
  const signedIn = Boolean(accessToken);

  // A new token means a new connection, since the server reads the token only when it opens.
  useEffect(() => {
    if (!accessToken) return;
    realtimeClient.setTokenProvider(() => authStore.getState().accessToken);
    realtimeClient.start();
    return () => realtimeClient.stop();
  }, [accessToken]);

  // Refreshes still waiting at sign-out belong to the session that ended.
  useEffect(() => {
    if (!signedIn) return;
    const invalidations = invalidationBatcherOf(queryClient).open();
    const stopListening = realtimeClient.on((event) =>
      applyRealtimeEvent(event, { invalidations, toast }),
    );
    return () => {
      stopListening();
      invalidations.close();
    };
  }, [signedIn, queryClient, toast]);

  useEffect(() => {
    if (!signedIn) {
      notificationStore.getState().clear();
      // They are this user's alone: whoever signs in next must not see them, even from cache.
      queryClient.removeQueries({ queryKey: queryKeys.notifications.all });
      return;
    }
    let signedOut = false;
    queryClient
      .fetchQuery(notificationsQuery())
      .then((page) => {
        if (!signedOut) notificationStore.getState().setItems(itemsOf(page));
      })
      // The panel shows the failure when it is opened.
      .catch(() => undefined);
    return () => {
      signedOut = true;
    };
  }, [signedIn, queryClient]);

  return null;
}
