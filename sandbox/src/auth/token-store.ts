import { createHash, randomBytes, randomUUID } from 'node:crypto';

/** The pair of tokens a sign-in or a refresh hands out. */
export interface TokenPair {
  access_token: string;
  refresh_token: string;
}

interface TokenRecord {
  sessionId: string;
  kind: 'access' | 'refresh';
  issuedAt: number;
  expiresAt: number;
  /** A refresh token works once; a second use ends the whole session. */
  used: boolean;
}

interface Session {
  userId: string;
  revoked: boolean;
}

export type Authentication =
  | { ok: true; userId: string; sessionId: string; issuedAt: number }
  | { ok: false; reason: 'invalid' | 'expired' | 'revoked' };

export type Refresh =
  | ({ ok: true; userId: string } & TokenPair)
  | { ok: false; reason: 'invalid' | 'expired' | 'revoked' | 'reused' };

/** Expired tokens are forgotten this long after they expire (logout still finds them until then). */
const FORGET_AFTER_MS = 24 * 3_600_000;

const digest = (token: string) => createHash('sha256').update(token).digest('hex');
const newToken = (prefix: string) => `${prefix}_${randomBytes(32).toString('base64url')}`;

/**
 * Sessions and their tokens. Tokens are random and only their SHA-256 digests are kept, so
 * nothing here (or in a log) can be replayed.
 */
export class TokenStore {
  private readonly tokens = new Map<string, TokenRecord>();
  private readonly sessions = new Map<string, Session>();
  private readonly revokeListeners = new Set<(sessionId: string) => void>();

  constructor(
    private readonly ttl: { accessSeconds: number; refreshSeconds: number },
    private readonly now: () => number = Date.now,
  ) {}

  /** Starts a session for a user. */
  signIn(userId: string): TokenPair & { sessionId: string } {
    this.forgetExpired();
    const sessionId = randomUUID();
    this.sessions.set(sessionId, { userId, revoked: false });
    return { sessionId, ...this.issue(sessionId) };
  }

  authenticate(accessToken: string): Authentication {
    const record = this.tokens.get(digest(accessToken));
    if (!record || record.kind !== 'access') return { ok: false, reason: 'invalid' };
    const session = this.sessions.get(record.sessionId);
    if (!session || session.revoked) return { ok: false, reason: 'revoked' };
    if (record.expiresAt <= this.now()) return { ok: false, reason: 'expired' };
    return {
      ok: true,
      userId: session.userId,
      sessionId: record.sessionId,
      issuedAt: record.issuedAt,
    };
  }

  /** Trades a refresh token for a new pair; the old refresh token stops working. */
  refresh(refreshToken: string): Refresh {
    const record = this.tokens.get(digest(refreshToken));
    if (!record || record.kind !== 'refresh') return { ok: false, reason: 'invalid' };
    const session = this.sessions.get(record.sessionId);
    if (!session || session.revoked) return { ok: false, reason: 'revoked' };
    if (record.used) {
      // Someone replayed a spent token: treat the session as stolen.
      this.revoke(record.sessionId);
      return { ok: false, reason: 'reused' };
    }
    if (record.expiresAt <= this.now()) return { ok: false, reason: 'expired' };
    record.used = true;
    return { ok: true, userId: session.userId, ...this.issue(record.sessionId) };
  }

  /** The session an access token belongs to, even when the token has expired. */
  sessionOf(accessToken: string): string | undefined {
    const record = this.tokens.get(digest(accessToken));
    return record?.kind === 'access' ? record.sessionId : undefined;
  }

  revoke(sessionId: string): void {
    const session = this.sessions.get(sessionId);
    if (!session || session.revoked) return;
    session.revoked = true;
    for (const [key, record] of this.tokens) {
      if (record.sessionId === sessionId) this.tokens.delete(key);
    }
    for (const listener of this.revokeListeners) listener(sessionId);
  }

  onRevoke(listener: (sessionId: string) => void): void {
    this.revokeListeners.add(listener);
  }

  /** Makes every access token expire now; refresh tokens keep working. */
  expireAccessTokens(): number {
    const now = this.now();
    let count = 0;
    for (const record of this.tokens.values()) {
      if (record.kind === 'access' && record.expiresAt > now) {
        record.expiresAt = now;
        count++;
      }
    }
    return count;
  }

  /** Ends every session (a reset of the sandbox). */
  clear(): void {
    for (const sessionId of [...this.sessions.keys()]) this.revoke(sessionId);
    this.sessions.clear();
    this.tokens.clear();
  }

  private issue(sessionId: string): TokenPair {
    const now = this.now();
    const access = newToken('vta');
    const refresh = newToken('vtr');
    const base = { sessionId, issuedAt: now, used: false };
    this.tokens.set(digest(access), {
      ...base,
      kind: 'access',
      expiresAt: now + this.ttl.accessSeconds * 1000,
    });
    this.tokens.set(digest(refresh), {
      ...base,
      kind: 'refresh',
      expiresAt: now + this.ttl.refreshSeconds * 1000,
    });
    return { access_token: access, refresh_token: refresh };
  }

  private forgetExpired(): void {
    const limit = this.now() - FORGET_AFTER_MS;
    for (const [key, record] of this.tokens) {
      if (record.expiresAt < limit) this.tokens.delete(key);
    }
  }
}
