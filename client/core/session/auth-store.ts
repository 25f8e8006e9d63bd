import { z } from 'zod';
import type { StoreApi } from 'zustand/vanilla';
import { ApiError } from '../api/api-error';
import {
  getCurrentUser,
  refreshSession,
  signIn,
  signOut,
  updateCurrentUser,
  type UserChanges,
} from '../api/endpoints/session';
import { userSchema, type SignInResult, type User } from '@vantor/contract';
import { createPersistedStore } from '../stores/persisted-store';
import { STORAGE_KEYS } from '../stores/storage-keys';
import { isUser, sessionOf, tokensOf } from './session-tokens';
import type { TokenVault } from './token-vault';

export type SessionStatus = 'idle' | 'loading' | 'authenticated' | 'error';

export interface AuthState {
  user: User | null;
  accessToken: string | null;
  refreshToken: string | null;
  /** True once the session is confirmed in this window. */
  isAuthenticated: boolean;
  status: SessionStatus;
  /** Message of the last failed sign-in or restore. */
  error: string | null;
  /** False when the credential store refused the tokens: the session ends with the window. */
  sessionRemembered: boolean;
}

export interface AuthActions {
  /** Fails with the sign-in's failure after recording it. */
  login: (email: string, password: string) => Promise<void>;
  /** Takes a sign-in answer that was obtained elsewhere, such as the GitHub exchange. */
  startSession: (answer: SignInResult) => void;
  /** The new access token, or null when there is none to be had. */
  refresh: () => Promise<string | null>;
  logout: () => void;
  /** Restores the session when the window opens. */
  hydrate: () => Promise<void>;
  updateUser: (changes: UserChanges) => Promise<void>;
  /** The API refused the session and no refresh could cure it. */
  endRefusedSession: () => void;
}

export type AuthStore = AuthState & AuthActions;

export const SIGN_IN_FAILED = 'Could not sign in. Please try again.';
export const RESTORE_UNREACHABLE =
  'Could not reach the Vantor Tarnhold API to restore your session.';

const SIGNED_OUT = {
  user: null,
  accessToken: null,
  refreshToken: null,
  isAuthenticated: false,
  status: 'idle',
  error: null,
} as const satisfies Omit<AuthState, 'sessionRemembered'>;

const token = z.string().min(1).nullable();

export function createAuthStore(vault: TokenVault): StoreApi<AuthStore> {
  /** The tokens the vault holds, as far as this window knows. */
  let vaulted: readonly [string | null, string | null] = [null, null];
  const fields = { user: userSchema.nullable(), accessToken: token, refreshToken: token };
  const store = createPersistedStore<AuthStore, 'user' | 'accessToken' | 'refreshToken'>(
    {
      key: STORAGE_KEYS.auth,
      version: 0,
      // Where the vault keeps the tokens, local storage holds the user alone.
      fields: vault.keepsTokensInSessionStore
        ? fields
        : ({ user: fields.user } as unknown as typeof fields),
    },
    (set, get) => ({
      ...SIGNED_OUT,
      sessionRemembered: true,

      login: async (email, password) => {
        set({ status: 'loading', error: null });
        try {
          get().startSession(await signIn({ email, password }));
        } catch (failure) {
          set({
            status: 'error',
            error: failure instanceof ApiError ? failure.message : SIGN_IN_FAILED,
            isAuthenticated: false,
            accessToken: null,
            refreshToken: null,
          });
          throw failure;
        }
      },

      startSession: (answer) => {
        const { user, accessToken, refreshToken } = sessionOf(answer);
        set({
          user,
          accessToken,
          refreshToken,
          isAuthenticated: true,
          status: 'authenticated',
          error: null,
        });
      },

      refresh: async () => {
        const sent = get().refreshToken;
        if (!sent) return null;
        try {
          const tokens = tokensOf(await refreshSession({ refresh_token: sent }));
          // Signed out (or in again) while the refresh ran: its tokens belong to no session.
          if (get().refreshToken !== sent) return null;
          set({ ...tokens, isAuthenticated: true, status: 'authenticated', error: null });
          return tokens.accessToken;
        } catch {
          return null;
        }
      },

      logout: () => {
        // The request takes its headers now, so it still carries the token cleared below.
        signOut().catch(() => undefined);
        set(SIGNED_OUT);
      },

      hydrate: async () => {
        // The guard gives a loading session its longer wait, and the vault may be slow to answer.
        if (!vault.keepsTokensInSessionStore) set({ status: 'loading' });
        const stored = await vault.load();
        set({ sessionRemembered: vault.remembersSession() });
        if (stored && !get().accessToken) {
          vaulted = [stored.accessToken, stored.refreshToken];
          set(stored);
        }
        if (!get().accessToken) {
          set({ user: null, isAuthenticated: false, status: 'idle', error: null });
          return;
        }
        set({ status: 'loading' });
        try {
          const user = await getCurrentUser();
          if (!isUser(user)) {
            throw new ApiError('INTERNAL_ERROR', 'The API answered without the signed-in user.');
          }
          set({ user, isAuthenticated: true, status: 'authenticated', error: null });
        } catch (failure) {
          if (failure instanceof ApiError && failure.status !== 0) {
            // The server answered: the stored session is void.
            set(SIGNED_OUT);
            return;
          }
          // No answer: keep what is stored so that the next start can try again.
          set({
            isAuthenticated: false,
            status: 'error',
            error: failure instanceof ApiError ? failure.message : RESTORE_UNREACHABLE,
          });
        }
      },

      updateUser: async (changes) => {
        const user = await updateCurrentUser(changes);
        if (!isUser(user)) {
          throw new ApiError('INTERNAL_ERROR', 'The API answered without the updated user.');
        }
        set({ user });
      },

      endRefusedSession: () => {
        if (!get().isAuthenticated) return;
        set({ accessToken: null, refreshToken: null, isAuthenticated: false, status: 'idle' });
      },
    }),
  );

  // Every way a session starts, changes or ends passes through here on its way to the vault.
  const follow = ({ accessToken, refreshToken }: AuthState) => {
    if (accessToken === vaulted[0] && refreshToken === vaulted[1]) return;
    vaulted = [accessToken, refreshToken];
    void vault
      .save(accessToken && refreshToken ? { accessToken, refreshToken } : null)
      .then(() => store.setState({ sessionRemembered: vault.remembersSession() }));
  };
  store.subscribe(follow);
  return store;
}
