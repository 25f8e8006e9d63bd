import type { StoreApi } from 'zustand/vanilla';
import { setRefreshHandler, setTokenProvider, setUnauthorizedHandler } from '../api/api-client';
import type { AuthStore } from './auth-store';

/** Lends the session to the API client: its token, its refresh, and its end on a refused token. */
export function plugIntoApiClient(store: StoreApi<AuthStore>): void {
  setTokenProvider(() => store.getState().accessToken);
  setRefreshHandler(() => store.getState().refresh());
  setUnauthorizedHandler(() => store.getState().endRefusedSession());
}
