import { randomBytes } from 'node:crypto';

const STATE_TTL_MS = 10 * 60_000;
const CODE_TTL_MS = 5 * 60_000;

interface PendingAuthorization {
  redirectUri: string;
  expiresAt: number;
}

interface IssuedCode {
  state: string;
  userId: string;
  expiresAt: number;
}

export type Exchange = { ok: true; userId: string } | { ok: false; message: string };

/**
 * The GitHub side of GitHub sign-in, simulated: authorization requests (by their state),
 * the consent decision and the one-time codes it hands back.
 */
export class GithubOAuth {
  private readonly pending = new Map<string, PendingAuthorization>();
  private readonly codes = new Map<string, IssuedCode>();

  constructor(private readonly now: () => number = Date.now) {}

  /** Opens an authorization request that will return to `redirectUri`; answers its state. */
  begin(redirectUri: string): string {
    this.forgetExpired();
    const state = randomBytes(24).toString('base64url');
    this.pending.set(state, { redirectUri, expiresAt: this.now() + STATE_TTL_MS });
    return state;
  }

  /** Where an open request returns to, or null when the state is unknown or expired. */
  redirectOf(state: string): string | null {
    const request = this.pending.get(state);
    return request && request.expiresAt > this.now() ? request.redirectUri : null;
  }

  /** Closes a request with the user's consent; answers the code for the client to exchange. */
  approve(state: string, userId: string): string | null {
    if (!this.redirectOf(state)) return null;
    this.pending.delete(state);
    const code = randomBytes(24).toString('base64url');
    this.codes.set(code, { state, userId, expiresAt: this.now() + CODE_TTL_MS });
    return code;
  }

  deny(state: string): void {
    this.pending.delete(state);
  }

  /** Redeems a code once, and only together with the state it was issued for. */
  exchange(code: string, state: string): Exchange {
    const issued = this.codes.get(code);
    if (!issued || issued.expiresAt <= this.now()) {
      return { ok: false, message: 'The authorization code is unknown, expired or already used.' };
    }
    this.codes.delete(code);
    if (issued.state !== state) {
      return { ok: false, message: 'The state does not belong to this authorization code.' };
    }
    return { ok: true, userId: issued.userId };
  }

  clear(): void {
    this.pending.clear();
    this.codes.clear();
  }

  private forgetExpired(): void {
    const now = this.now();
    for (const [state, request] of this.pending)
      if (request.expiresAt <= now) this.pending.delete(state);
    for (const [code, issued] of this.codes) if (issued.expiresAt <= now) this.codes.delete(code);
  }
}
