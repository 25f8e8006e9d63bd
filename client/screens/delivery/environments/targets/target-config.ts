import type { DeploymentTarget } from '@vantor/contract';
import type { TargetKind } from '../../../../core/vocabulary';
import {
  defaultValues,
  EXAMPLE_ENDPOINT,
  fieldsOf,
  SENSITIVE_FIELDS,
  fieldDefaultsOf,
  type TargetField,
  type TargetValues,
} from './target-fields';

type ConfigObject = Readonly<Record<string, unknown>>;

/** A config that is not an object holds no settings. */
function configObject(config: unknown): ConfigObject {
  return typeof config === 'object' && config !== null && !Array.isArray(config)
    ? (config as ConfigObject)
    : {};
}

/** A stored setting as text, or null when it has no readable form. */
function settingText(value: unknown): string | null {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean') return String(value);
  if (Array.isArray(value)) {
    return value.filter((member): member is string => typeof member === 'string').join(', ');
  }
  return null;
}

/**
 * The kind's fields read from a stored config; an unreadable or missing setting takes the kind's
 * default, and settings of other kinds are left behind.
 */
export function readTargetConfig(kind: TargetKind, config: unknown): TargetValues {
  const stored = configObject(config);
  return Object.fromEntries(
    fieldDefaultsOf(kind).map(([field, fallback]) => [
      field,
      (Object.hasOwn(stored, field) ? settingText(stored[field]) : null) ?? fallback,
    ]),
  );
}

/**
 * The values an edit form starts with. Secrets are never read back into a form: a server that
 * echoes one still gets it typed again.
 */
export function editableTargetValues(target: DeploymentTarget): TargetValues {
  const values = readTargetConfig(target.kind, target.config);
  for (const field of SENSITIVE_FIELDS) if (field in values) values[field] = '';
  return values;
}

/** The one-line description of where a target ships, shown in the targets panel. */
export function targetSummary(kind: TargetKind, config: unknown): string {
  const stored = configObject(config);
  const read = (field: TargetField, fallback: string) =>
    (Object.hasOwn(stored, field) ? settingText(stored[field]) : null) ?? fallback;
  switch (kind) {
    case 'docker':
      return read('host', '') || read('registry', 'docker');
    case 'docker_compose':
      return `${read('host', 'local')} · ${read('compose_file', 'docker-compose.yml')}`;
    case 'ssh':
      return `${read('user', 'deploy')}@${read('host', 'unset')}`;
    case 'kubernetes':
      return `${read('context', 'unset')}/${read('namespace', 'default')}`;
    case 'custom_webhook':
      return read('endpoint', 'no endpoint');
    case 'vantor_agent':
      return read('agent_url', 'no agent URL');
    default:
      return '';
  }
}

/** The config sent for a kind: its filled fields, trimmed; blank ones are left out. */
export function buildTargetConfig(kind: TargetKind, values: TargetValues): Record<string, string> {
  const config: Record<string, string> = {};
  for (const field of fieldsOf(kind)) {
    const value = values[field]?.trim() ?? '';
    if (value !== '') config[field] = value;
  }
  return config;
}

/** The new kind's defaults, keeping every shared field the user has already filled. */
export function changeTargetKind(kind: TargetKind, current: TargetValues): TargetValues {
  const next = defaultValues(kind);
  for (const field of fieldsOf(kind)) {
    const kept = current[field];
    if (kept !== undefined && kept.trim() !== '') next[field] = kept;
  }
  return next;
}

const MAX_NAME_LENGTH = 60;
const MIN_SECRET_LENGTH = 16;

export function targetNameError(name: string): string | null {
  const trimmed = name.trim();
  if (trimmed === '') return 'A name is required.';
  if (Array.from(trimmed).length > MAX_NAME_LENGTH) return 'Use 60 characters or fewer.';
  return null;
}

export function endpointError(endpoint: string): string | null {
  const trimmed = endpoint.trim();
  if (trimmed === '') return 'An endpoint URL is required.';
  let url: URL;
  try {
    url = new URL(trimmed);
  } catch {
    return `Enter an absolute URL, e.g. ${EXAMPLE_ENDPOINT}.`;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') {
    return 'Only http and https endpoints are supported.';
  }
  if (url.protocol === 'http:' && url.hostname !== 'localhost') {
    return 'Use https — the signed payload carries deployment credentials.';
  }
  return null;
}

export function signingSecretError(secret: string): string | null {
  return Array.from(secret.trim()).length < MIN_SECRET_LENGTH
    ? 'Use at least 16 characters — this secret signs every deployment request.'
    : null;
}

export interface TargetFormErrors {
  readonly name: string | null;
  readonly endpoint: string | null;
  readonly secret: string | null;
}

/**
 * Whether an edit of a stored target keeps its secrets when their fields are left empty: they are
 * write-only, so the form starts them empty, and an update without them leaves the stored ones.
 */
export function keepsStoredSecrets(target: DeploymentTarget | null, kind: TargetKind): boolean {
  return target !== null && target.kind === kind;
}

/** With `keepSecret`, an empty signing secret stands for the stored one and passes. */
export function targetFormErrors(
  name: string,
  kind: TargetKind,
  values: TargetValues,
  keepSecret = false,
): TargetFormErrors {
  const webhook = kind === 'custom_webhook';
  const secret = values.secret ?? '';
  const kept = keepSecret && secret.trim() === '';
  return {
    name: targetNameError(name),
    endpoint: webhook ? endpointError(values.endpoint ?? '') : null,
    secret: webhook && !kept ? signingSecretError(secret) : null,
  };
}

export function hasFormError(errors: TargetFormErrors): boolean {
  return errors.name !== null || errors.endpoint !== null || errors.secret !== null;
}
