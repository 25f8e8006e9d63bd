import { z } from 'zod';
import type { SessionTokens } from './session-tokens';

/**
 * Where the session's tokens rest between runs. A plain browser has nothing better than the
 * session's own stored value; the desktop app keeps them in the operating system's credential
 * store, so that they never sit in the web engine's local storage.
 */
export interface TokenVault {
  /** True when the tokens are stored with the rest of the session in local storage. */
  readonly keepsTokensInSessionStore: boolean;
  /** The tokens kept outside the session store, or null when there are none. */
  load(): Promise<SessionTokens | null>;
  /** Keeps these tokens, or forgets them for null. */
  save(tokens: SessionTokens | null): Promise<void>;
  /** False once the last load or save failed: the tokens live in this window's memory alone. */
  remembersSession(): boolean;
}

/** The browser: the session store persists the tokens itself. */
export const sessionStoreVault: TokenVault = {
  keepsTokensInSessionStore: true,
  load: () => Promise.resolve(null),
  save: () => Promise.resolve(),
  remembersSession: () => true,
};

export type Invoke = (command: string, args: Record<string, unknown>) => Promise<unknown>;

const SECRET_KEY = 'session';

const storedTokensSchema = z.object({
  access_token: z.string().min(1),
  refresh_token: z.string().min(1),
});

function decode(value: unknown): SessionTokens | null {
  if (typeof value !== 'string') return null;
  try {
    const parsed = storedTokensSchema.safeParse(JSON.parse(value));
    return parsed.success
      ? { accessToken: parsed.data.access_token, refreshToken: parsed.data.refresh_token }
      : null;
  } catch {
    return null;
  }
}

/**
 * The desktop app's credential store, reached through the host's secrets commands. When they
 * fail, the tokens live in memory for this window only: one warning, and never local storage.
 */
export function createCredentialStoreVault(invoke: Invoke): TokenVault {
  let warned = false;
  let remembers = true;
  const warnOnce = (failure: unknown) => {
    remembers = false;
    if (warned) return;
    warned = true;
    console.warn(
      '[vantor-tarnhold] The credential store is unavailable; this session is kept in memory and ends with the window.',
      failure,
    );
  };
  // The host may answer out of order: a sign-out's delete must not lose to an earlier set.
  let queue: Promise<unknown> = Promise.resolve();
  const inTurn = <T>(task: () => Promise<T>): Promise<T> => {
    const run = queue.then(task);
    queue = run.catch(() => undefined);
    return run;
  };

  return {
    keepsTokensInSessionStore: false,
    load: () =>
      inTurn(async () => {
        try {
          const stored = await invoke('plugin:secrets|get', { key: SECRET_KEY });
          remembers = true;
          if (stored === null || stored === undefined) return null;
          const tokens = decode(stored);
          if (tokens === null) {
            console.warn('[vantor-tarnhold] The stored session could not be read; it is ignored.');
          }
          return tokens;
        } catch (failure) {
          warnOnce(failure);
          return null;
        }
      }),
    save: (tokens) =>
      inTurn(async () => {
        try {
          if (tokens === null) {
            await invoke('plugin:secrets|delete', { key: SECRET_KEY });
          } else {
            const value = JSON.stringify({
              access_token: tokens.accessToken,
              refresh_token: tokens.refreshToken,
            });
            await invoke('plugin:secrets|set', { key: SECRET_KEY, value });
          }
          remembers = true;
        } catch (failure) {
          warnOnce(failure);
        }
      }),
    remembersSession: () => remembers,
  };
}
