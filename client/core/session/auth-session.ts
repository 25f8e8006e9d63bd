import { useStore } from 'zustand';
import { invoke, isDesktop } from '../bridge';
import { plugIntoApiClient } from './api-wiring';
import { createAuthStore, type AuthStore } from './auth-store';
import { createCredentialStoreVault, sessionStoreVault } from './token-vault';

/** The session of this window, lent to the API client as soon as it exists. */
export const authStore = createAuthStore(
  isDesktop() ? createCredentialStoreVault(invoke) : sessionStoreVault,
);
plugIntoApiClient(authStore);

export function useAuthStore<T>(selector: (state: AuthStore) => T): T {
  return useStore(authStore, selector);
}
