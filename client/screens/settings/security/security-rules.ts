import {
  newRecordId,
  randomHex,
  type ApiKeyRecord,
  type DeviceSession,
} from '../../../core/stores';
import type { Permission } from '../../../core/vocabulary';

export const LIVE_KEY_PREFIX = 'vtk_live_';
/** How much of a token is kept to recognise it by: never enough to use it. */
export const STORED_PREFIX_LENGTH = 13;

export const newApiKeyToken = (): string => `${LIVE_KEY_PREFIX}${randomHex(20)}`;

export function apiKeyFormError(name: string, scopes: readonly Permission[]): string | null {
  if (name.trim() === '') return 'Give the key a name so you can recognise it later.';
  if (scopes.length === 0) return 'Select at least one scope.';
  return null;
}

/** The record of a new key: its name, scopes and the first characters of the token. */
export function createdApiKey(
  name: string,
  scopes: readonly Permission[],
  token: string,
  now: Date,
): ApiKeyRecord {
  return {
    id: newRecordId('key'),
    name: name.trim(),
    prefix: token.slice(0, STORED_PREFIX_LENGTH),
    scopes: [...scopes],
    createdAt: now.toISOString(),
    lastUsedAt: null,
  };
}

/** Only the session in use is left; it cannot be revoked from here. */
export const onlyCurrentSession = (sessions: readonly DeviceSession[]): DeviceSession[] =>
  sessions.filter((session) => session.current);

export const AUDIT_ACTIONS = [
  'all',
  'repository',
  'branch',
  'pull_request',
  'deployment',
  'environment',
  'secret',
  'organization',
  'auth',
] as const;
export type AuditActionFilter = (typeof AUDIT_ACTIONS)[number];

export const auditActionLabel = (value: AuditActionFilter): string =>
  value === 'all' ? 'All actions' : value.replace('_', ' ');

/** The request of one view of the log: the filter and search drop out when they say nothing. */
export function auditParams(organizationId: string, action: AuditActionFilter, q: string) {
  return {
    organization_id: organizationId,
    ...(action === 'all' ? {} : { action }),
    ...(q === '' ? {} : { q }),
  };
}

export const isDestructiveAction = (action: string): boolean =>
  action.includes('delete') || action.includes('revoke');
