import { buildSettings } from '../../../../core/config';
import type { Environment } from '@vantor/contract';

export type VariableSource = 'system' | 'project' | 'environment';

export interface EnvironmentVariable {
  readonly key: string;
  /** Empty for a secret: only its length is known. */
  readonly value: string;
  readonly secret: boolean;
  readonly length: number;
  readonly updated_at: string;
  readonly version: number;
  readonly source: VariableSource;
}

/** What a panel may see of a variable: never its value. */
export type VariableView = Omit<EnvironmentVariable, 'value'>;

export function withoutValue({ value: _value, ...view }: EnvironmentVariable): VariableView {
  return view;
}

export function previewUrlOf(slug: string): string {
  return `https://${slug}.${buildSettings.previewDomain}`;
}

function plain(
  key: string,
  value: string,
  source: VariableSource,
  updatedAt: string,
): EnvironmentVariable {
  return {
    key,
    value,
    secret: false,
    length: value.length,
    updated_at: updatedAt,
    version: 1,
    source,
  };
}

function hidden(
  key: string,
  length: number,
  source: VariableSource,
  updatedAt: string,
): EnvironmentVariable {
  return { key, value: '', secret: true, length, updated_at: updatedAt, version: 1, source };
}

/** The variables an environment starts with, dated by the environment itself. */
export function defaultVariables(environment: Environment): EnvironmentVariable[] {
  const production = environment.kind === 'production';
  const created = environment.created_at;
  const updated = environment.updated_at ?? environment.created_at;
  const slug = environment.slug;
  return [
    plain('NODE_ENV', production ? 'production' : 'development', 'system', created),
    plain('VANTOR_ENVIRONMENT', slug, 'system', created),
    plain('PORT', '8080', 'project', created),
    plain('LOG_LEVEL', production ? 'info' : 'debug', 'environment', updated),
    plain('PUBLIC_URL', environment.url || previewUrlOf(slug), 'environment', updated),
    hidden('DATABASE_URL', 65 + slug.length, 'environment', updated),
    hidden('JWT_SECRET', 64, 'project', created),
    hidden('STRIPE_SECRET_KEY', 40, 'project', created),
    hidden('REGISTRY_TOKEN', 40, 'system', created),
  ];
}

/** The dots standing for a value: between four and twelve, whatever its length. */
export function valueMask(length: number): string {
  return '•'.repeat(Math.max(4, Math.min(12, length)));
}

const NAME_PATTERN = /^[A-Z_][A-Z0-9_]*$/;

export function variableNameError(
  name: string,
  variables: readonly { readonly key: string }[],
): string | null {
  if (name === '') return 'A name is required.';
  if (!NAME_PATTERN.test(name)) {
    return 'Use upper-case letters, digits and underscores, starting with a letter or underscore.';
  }
  if (variables.some((variable) => variable.key === name)) {
    return 'That variable already exists — replace it instead.';
  }
  return null;
}

const change = (
  variables: readonly EnvironmentVariable[],
  key: string,
  update: (variable: EnvironmentVariable) => EnvironmentVariable,
) => variables.map((variable) => (variable.key === key ? update(variable) : variable));

/** A new random value was drawn: only its length and version are known here. */
export function rotateVariable(
  variables: readonly EnvironmentVariable[],
  key: string,
  now: string,
): EnvironmentVariable[] {
  return change(variables, key, (variable) => ({
    ...variable,
    version: variable.version + 1,
    updated_at: now,
    length: key.startsWith('STRIPE') ? 40 : variable.length === 0 ? 48 : variable.length,
  }));
}

export function replaceVariable(
  variables: readonly EnvironmentVariable[],
  key: string,
  value: string,
  now: string,
): EnvironmentVariable[] {
  return change(variables, key, (variable) => ({
    ...variable,
    value: variable.secret ? '' : value,
    length: value.length,
    version: variable.version + 1,
    updated_at: now,
  }));
}

export function addVariable(
  variables: readonly EnvironmentVariable[],
  added: { readonly key: string; readonly value: string; readonly secret: boolean },
  now: string,
): EnvironmentVariable[] {
  return [
    ...variables.filter((variable) => variable.key !== added.key),
    {
      key: added.key,
      value: added.secret ? '' : added.value,
      secret: added.secret,
      length: added.value.length,
      updated_at: now,
      version: 1,
      source: 'environment',
    },
  ];
}

export function removeVariable(
  variables: readonly EnvironmentVariable[],
  key: string,
): EnvironmentVariable[] {
  return variables.filter((variable) => variable.key !== key);
}
