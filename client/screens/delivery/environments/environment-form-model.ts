import type { EnvironmentChanges, NewEnvironment } from '../../../core/api';
import { buildSettings } from '../../../core/config';
import type { Environment, Uuid } from '@vantor/contract';
import type { EnvironmentKind } from '../../../core/vocabulary';

export const NO_TARGET = '__none__';
export const PREVIEW_DOMAIN = buildSettings.previewDomain;
export const EXAMPLE_HOSTNAME = 'orbisco.brindlecove.dev';
const RESERVED_SLUGS = ['api', 'www', 'proxy', 'admin', 'app', 'static'];

export interface EnvironmentFormValues {
  readonly name: string;
  readonly slug: string;
  readonly slugTouched: boolean;
  readonly kind: EnvironmentKind;
  readonly branch: string;
  readonly targetId: string;
  readonly url: string;
  readonly urlTouched: boolean;
  readonly autoDeploy: boolean;
  readonly isProtected: boolean;
}

export function newEnvironmentValues(firstBranch: string | null): EnvironmentFormValues {
  return {
    name: '',
    slug: '',
    slugTouched: false,
    kind: 'development',
    branch: firstBranch ?? 'main',
    targetId: NO_TARGET,
    url: '',
    urlTouched: false,
    autoDeploy: true,
    isProtected: false,
  };
}

export function editedEnvironmentValues(environment: Environment): EnvironmentFormValues {
  return {
    name: environment.name,
    slug: environment.slug,
    slugTouched: true,
    kind: environment.kind,
    branch: environment.branch,
    targetId: environment.deployment_target_id ?? NO_TARGET,
    url: environment.url ?? '',
    urlTouched: true,
    autoDeploy: environment.auto_deploy,
    isProtected: environment.protected,
  };
}

/** A subdomain label from a name: accents folded, other runs of characters made one hyphen. */
export function slugFromName(name: string): string {
  return (
    name
      .normalize('NFKD')
      // The decomposed accents go, so "é" becomes "e" rather than a hyphen after it.
      .replace(/\p{M}/gu, '')
      .toLowerCase()
      .replace(/[^a-z0-9]+/g, '-')
      .replace(/^-+|-+$/g, '')
      .slice(0, 40)
  );
}

export function effectiveSlug(values: EnvironmentFormValues): string {
  return values.slugTouched ? values.slug : slugFromName(values.name);
}

export function effectiveUrl(values: EnvironmentFormValues): string {
  if (values.urlTouched) return values.url;
  const slug = effectiveSlug(values);
  return slug === '' ? '' : `https://${slug}.${PREVIEW_DOMAIN}`;
}

export interface ParsedHostname {
  readonly hostname: string;
  /** The https address it routes as; null with an error. */
  readonly url: string | null;
  readonly error: string | null;
}

const DNS_LABEL = /^[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?$/;

/** Reads a URL or a bare domain as the hostname the edge proxy routes; the scheme is always https. */
export function parseHostname(text: string): ParsedHostname {
  const failed = (hostname: string, error: string) => ({ hostname, url: null, error });
  const trimmed = text.trim();
  if (trimmed === '') return failed('', 'A hostname is required.');
  const authority = trimmed.replace(/^https?:\/\//i, '').split('/')[0] ?? '';
  const [rawHost = '', port, ...further] = authority.split(':');
  const host = rawHost.toLowerCase();
  if (further.length > 0) return failed(host, 'Only one port may be given.');
  if (port !== undefined && !/^\d{1,5}$/.test(port))
    return failed(host, 'The port must be a number.');
  if (host === '') return failed(host, 'A hostname is required.');
  if (host.length > 253) return failed(host, 'Hostnames are limited to 253 characters.');
  const labels = host.split('.');
  if (labels.length < 2) {
    return failed(host, `Use a fully qualified hostname, e.g. ${EXAMPLE_HOSTNAME}.`);
  }
  const bad = labels.find((label) => !DNS_LABEL.test(label));
  if (bad !== undefined) {
    return failed(
      host,
      `"${bad}" is not a valid DNS label — letters, digits and inner hyphens only.`,
    );
  }
  return {
    hostname: host,
    url: `https://${host}${port === undefined ? '' : `:${port}`}`,
    error: null,
  };
}

export interface EnvironmentFormErrors {
  readonly name: string | null;
  readonly slug: string | null;
  readonly url: string | null;
  readonly branch: string | null;
}

export function slugError(slug: string, takenSlugs: readonly string[]): string | null {
  if (slug === '') return 'A slug is required.';
  if (slug.length > 40) return 'Use 40 characters or fewer.';
  if (!/^[a-z0-9]+(?:-[a-z0-9]+)*$/.test(slug)) {
    return 'Lowercase letters, digits and single hyphens only, no leading or trailing hyphen.';
  }
  if (RESERVED_SLUGS.includes(slug)) return `"${slug}" is reserved by the platform.`;
  if (takenSlugs.includes(slug))
    return 'Another environment in this project already uses that slug.';
  return null;
}

/**
 * The form's errors. `takenSlugs` are those of the project's other environments; the slug is
 * checked only while creating, since an edit never sends it.
 */
export function environmentFormErrors(
  values: EnvironmentFormValues,
  editing: boolean,
  takenSlugs: readonly string[],
): EnvironmentFormErrors {
  const name = values.name.trim();
  const url = effectiveUrl(values);
  return {
    name:
      name === ''
        ? 'A name is required.'
        : Array.from(name).length > 60
          ? 'Use 60 characters or fewer.'
          : null,
    slug: editing ? null : slugError(effectiveSlug(values), takenSlugs),
    url: url.trim() === '' ? null : parseHostname(url).error,
    branch: values.branch.trim() === '' ? 'Pick a branch to track.' : null,
  };
}

export function hasEnvironmentError(errors: EnvironmentFormErrors): boolean {
  return Object.values(errors).some((error) => error !== null);
}

/** The address sent: the parsed https address when there is one. */
function sentUrl(values: EnvironmentFormValues): string | null {
  const url = effectiveUrl(values);
  return url.trim() === '' ? null : parseHostname(url).url;
}

const sentTarget = (values: EnvironmentFormValues): Uuid | null =>
  values.targetId === NO_TARGET ? null : values.targetId;

/** The changes of an edit; the slug is never among them. */
export function environmentChanges(values: EnvironmentFormValues): EnvironmentChanges {
  return {
    name: values.name.trim(),
    kind: values.kind,
    branch: values.branch.trim(),
    deployment_target_id: sentTarget(values),
    url: sentUrl(values),
    auto_deploy: values.autoDeploy,
    protected: values.isProtected,
  };
}

export function newEnvironmentBody(projectId: Uuid, values: EnvironmentFormValues): NewEnvironment {
  const target = sentTarget(values);
  const url = sentUrl(values);
  return {
    project_id: projectId,
    name: values.name.trim(),
    slug: effectiveSlug(values),
    kind: values.kind,
    branch: values.branch.trim(),
    ...(target ? { deployment_target_id: target } : {}),
    ...(url ? { url } : {}),
    auto_deploy: values.autoDeploy,
    protected: values.isProtected,
  };
}
