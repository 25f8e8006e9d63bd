import { z } from 'zod';
import { Permission } from '../vocabulary';

export interface GithubInstallation {
  readonly id: string;
  readonly account: string;
  readonly kind: 'Organization' | 'User';
  readonly repositories: number;
  readonly installedAt: string;
}

export interface GithubConnection {
  readonly status: 'connected' | 'disconnected';
  readonly login: string | null;
  readonly scopes: readonly string[];
  readonly connectedAt: string | null;
  /** The state of an authorisation started on this device and not finished yet. */
  readonly pendingState: string | null;
  readonly installations: readonly GithubInstallation[];
}

export interface DeviceSession {
  readonly id: string;
  readonly device: string;
  readonly browser: string;
  readonly os: string;
  readonly ip: string;
  readonly location: string;
  readonly createdAt: string;
  readonly lastSeenAt: string;
  readonly current: boolean;
}

/** Only the start of the token is kept; the whole token is shown once and then forgotten. */
export interface ApiKeyRecord {
  readonly id: string;
  readonly name: string;
  readonly prefix: string;
  readonly scopes: readonly Permission[];
  readonly createdAt: string;
  readonly lastUsedAt: string | null;
}

export const SECRET_SCOPES = ['organization', 'project', 'environment'] as const;
export type SecretScope = (typeof SECRET_SCOPES)[number];

/** A secret as this device knows it: never its value. */
export interface SecretRecord {
  readonly id: string;
  readonly name: string;
  readonly scope: SecretScope;
  readonly scopeName: string;
  /** The version of the encryption key that sealed the current value. */
  readonly keyId: string;
  readonly createdAt: string;
  readonly updatedAt: string;
}

export const CURRENT_KEY_ID = 'kms-2024-06';

const hex = (bytes: Uint8Array) =>
  Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');

/** Random bytes from the engine's generator, or a plain source where there is none. */
export function randomHex(byteCount: number): string {
  const bytes = new Uint8Array(byteCount);
  const engine = globalThis.crypto as Crypto | undefined;
  if (engine?.getRandomValues) engine.getRandomValues(bytes);
  else
    for (let index = 0; index < byteCount; index += 1)
      bytes[index] = Math.floor(Math.random() * 256);
  return hex(bytes);
}

export const newRecordId = (prefix: 'ses' | 'key' | 'sec'): string => `${prefix}_${randomHex(8)}`;

/** The browser of this session, from the user agent; inside the desktop host, the host. */
export function detectBrowser(userAgent: string, desktop = false): string {
  if (desktop || /VantorTarnhold/i.test(userAgent)) return 'Vantor Tarnhold Desktop';
  if (userAgent.includes('Edg/')) return 'Edge';
  if (/Firefox\//.test(userAgent)) return 'Firefox';
  if (/Chrome\//.test(userAgent)) return 'Chrome';
  if (/Safari\//.test(userAgent)) return 'Safari';
  return 'Vantor Tarnhold';
}

export function detectOperatingSystem(userAgent: string): string {
  const text = userAgent.toLowerCase();
  if (text.includes('windows')) return 'Windows';
  if (text.includes('mac os') || text.includes('macintosh')) return 'macOS';
  if (text.includes('linux')) return 'Linux';
  return 'Unknown';
}

export const DEFAULT_GITHUB_SCOPES = [
  'repo',
  'read:org',
  'workflow',
  'write:packages',
  'admin:repo_hook',
] as const;

const ago = (now: Date, minutes: number) =>
  new Date(now.getTime() - minutes * 60_000).toISOString();
const DAY = 24 * 60;

export interface WorkspaceRecords {
  github: GithubConnection;
  sessions: readonly DeviceSession[];
  apiKeys: readonly ApiKeyRecord[];
  secrets: readonly SecretRecord[];
}

/** The sample set a fresh device starts from. */
export function seededWorkspaceRecords(
  now: Date,
  userAgent: string,
  desktop = false,
): WorkspaceRecords {
  return {
    github: {
      status: 'connected',
      login: 'brindlecove-ops',
      scopes: [...DEFAULT_GITHUB_SCOPES],
      connectedAt: ago(now, 96 * DAY),
      pendingState: null,
      installations: [
        {
          id: 'inst_4f1c02a9',
          account: 'brindlecove',
          kind: 'Organization',
          repositories: 12,
          installedAt: ago(now, 96 * DAY),
        },
        {
          id: 'inst_9b7e31d0',
          account: 'brindlecove-ops',
          kind: 'User',
          repositories: 3,
          installedAt: ago(now, 41 * DAY),
        },
      ],
    },
    sessions: [
      {
        id: 'ses_6c1f0e93a4d27b58',
        device: 'This device',
        browser: detectBrowser(userAgent, desktop),
        os: detectOperatingSystem(userAgent),
        ip: '127.0.0.1',
        location: 'Local network',
        createdAt: ago(now, 120),
        lastSeenAt: now.toISOString(),
        current: true,
      },
      {
        id: 'ses_2a9d47c0e81f6b35',
        device: 'Work laptop',
        browser: 'Firefox',
        os: 'macOS',
        ip: '81.174.22.190',
        location: 'Leeds, United Kingdom',
        createdAt: ago(now, 6 * DAY),
        lastSeenAt: ago(now, 19 * 60),
        current: false,
      },
      {
        id: 'ses_f03b8e6d5c2a1974',
        device: 'CI runner ci-eu-3',
        browser: 'Vantor Tarnhold',
        os: 'Linux',
        ip: '10.40.3.17',
        location: 'Frankfurt, Germany',
        createdAt: ago(now, 14 * DAY),
        lastSeenAt: ago(now, 35),
        current: false,
      },
    ],
    apiKeys: [
      {
        id: 'key_5e0a91c7d2b4f836',
        name: 'Deployment runner',
        prefix: 'vtk_live_8c2f',
        scopes: ['deployment.create', 'deployment.view'],
        createdAt: ago(now, 30 * DAY),
        lastUsedAt: ago(now, 12),
      },
      {
        id: 'key_b7d3024e9fa1c658',
        name: 'Release automation',
        prefix: 'vtk_live_31e0',
        scopes: ['repository.read', 'pull_request.merge'],
        createdAt: ago(now, 9 * DAY),
        lastUsedAt: null,
      },
    ],
    secrets: [
      secret(
        'sec_1f8e2d3c4b5a6978',
        'PAYMENT_GATEWAY_API_KEY',
        'organization',
        'Brindlecove',
        now,
        60,
      ),
      secret('sec_a0b1c2d3e4f50617', 'SENTRY_DSN', 'organization', 'Brindlecove', now, 20),
      secret('sec_7d6c5b4a39281706', 'DATABASE_URL', 'project', 'Ledger', now, 12),
      secret('sec_0e1d2c3b4a596877', 'STRIPE_WEBHOOK_SECRET', 'environment', 'production', now, 4),
      secret('sec_c4d5e6f708192a3b', 'REDIS_PASSWORD', 'environment', 'staging', now, 2),
    ],
  };
}

function secret(
  id: string,
  name: string,
  scope: SecretScope,
  scopeName: string,
  now: Date,
  days: number,
): SecretRecord {
  return {
    id,
    name,
    scope,
    scopeName,
    keyId: days > 30 ? 'kms-2024-01' : CURRENT_KEY_ID,
    createdAt: ago(now, (days + 30) * DAY),
    updatedAt: ago(now, days * DAY),
  };
}

const time = z.string();

export const workspaceRecordFields = {
  github: z.object({
    status: z.enum(['connected', 'disconnected']),
    login: z.string().nullable(),
    scopes: z.array(z.string()),
    connectedAt: time.nullable(),
    pendingState: z.string().nullable(),
    installations: z.array(
      z.object({
        id: z.string(),
        account: z.string(),
        kind: z.enum(['Organization', 'User']),
        repositories: z.number().int().nonnegative(),
        installedAt: time,
      }),
    ),
  }),
  sessions: z.array(
    z.object({
      id: z.string(),
      device: z.string(),
      browser: z.string(),
      os: z.string(),
      ip: z.string(),
      location: z.string(),
      createdAt: time,
      lastSeenAt: time,
      current: z.boolean(),
    }),
  ),
  apiKeys: z.array(
    z.object({
      id: z.string(),
      name: z.string(),
      // Anything longer than a prefix would be a stored credential; such a record is dropped.
      prefix: z.string().max(13),
      scopes: z.array(z.enum(Permission.values)),
      createdAt: time,
      lastUsedAt: time.nullable(),
    }),
  ),
  secrets: z.array(
    z.object({
      id: z.string(),
      name: z.string(),
      scope: z.enum(SECRET_SCOPES),
      scopeName: z.string(),
      keyId: z.string(),
      createdAt: time,
      updatedAt: time,
    }),
  ),
};
