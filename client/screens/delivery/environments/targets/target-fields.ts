import { buildSettings } from '../../../../core/config';
import { TargetKind } from '../../../../core/vocabulary';

export type TargetField =
  | 'registry'
  | 'image'
  | 'tag'
  | 'ports'
  | 'env_file'
  | 'host'
  | 'replicas'
  | 'compose_file'
  | 'project_name'
  | 'services'
  | 'port'
  | 'user'
  | 'key_path'
  | 'command'
  | 'context'
  | 'namespace'
  | 'deployment'
  | 'container'
  | 'endpoint'
  | 'secret'
  | 'agent_url'
  | 'token'
  | 'service';

/** The values of a kind's fields, as typed in the form. */
export type TargetValues = Partial<Record<TargetField, string>>;

const REGISTRY_HOST = buildSettings.registryHost;

/** Each kind's fields in display order, with the value a new form starts with. */
export const TARGET_FIELD_DEFAULTS: Readonly<
  Record<TargetKind, readonly (readonly [TargetField, string])[]>
> = {
  docker: [
    ['registry', REGISTRY_HOST],
    ['image', ''],
    ['tag', '{{commit_sha}}'],
    ['ports', '80:8080'],
    ['env_file', ''],
    ['host', ''],
    ['replicas', '1'],
  ],
  docker_compose: [
    ['host', ''],
    ['compose_file', 'deploy/docker-compose.yml'],
    ['project_name', ''],
    ['services', ''],
  ],
  ssh: [
    ['host', ''],
    ['port', '22'],
    ['user', 'deploy'],
    ['key_path', '~/.ssh/vantor_deploy_ed25519'],
    ['command', ''],
  ],
  kubernetes: [
    ['context', ''],
    ['namespace', 'default'],
    ['deployment', ''],
    ['container', ''],
  ],
  custom_webhook: [
    ['endpoint', ''],
    ['secret', ''],
    ['registry', REGISTRY_HOST],
    ['image', ''],
  ],
  vantor_agent: [
    ['agent_url', ''],
    ['token', ''],
    ['service', ''],
  ],
};

export const EXAMPLE_ENDPOINT = 'https://deploy.corvane.io/hooks/deploy';

export const TARGET_FIELD_TEXT: Readonly<
  Record<TargetField, { readonly label: string; readonly placeholder: string }>
> = {
  registry: { label: 'Registry', placeholder: 'registry.corvane.io' },
  image: { label: 'Image', placeholder: 'corvane/orbisco' },
  tag: { label: 'Tag', placeholder: '{{commit_sha}}' },
  ports: { label: 'Port mapping', placeholder: '80:8080' },
  env_file: { label: 'Env file', placeholder: 'deploy/production.env' },
  host: { label: 'Host', placeholder: 'prod-01.corvane.io' },
  replicas: { label: 'Replicas', placeholder: '4' },
  compose_file: { label: 'Compose file', placeholder: 'deploy/docker-compose.yml' },
  project_name: { label: 'Compose project', placeholder: 'orbisco' },
  services: { label: 'Services', placeholder: 'api, worker' },
  port: { label: 'SSH port', placeholder: '22' },
  user: { label: 'User', placeholder: 'deploy' },
  key_path: { label: 'Private key path', placeholder: '~/.ssh/vantor_deploy_ed25519' },
  command: { label: 'Command', placeholder: 'sudo systemctl restart orbisco' },
  context: { label: 'Kube context', placeholder: 'vantor-prod' },
  namespace: { label: 'Namespace', placeholder: 'orbisco' },
  deployment: { label: 'Deployment', placeholder: 'orbisco-api' },
  container: { label: 'Container', placeholder: 'api' },
  endpoint: { label: 'Endpoint URL', placeholder: EXAMPLE_ENDPOINT },
  secret: { label: 'Signing secret', placeholder: 'whsec_…' },
  agent_url: { label: 'Agent URL', placeholder: 'https://prod-01.corvane.io:9443' },
  token: { label: 'Agent token', placeholder: 'vat_…' },
  service: { label: 'Service unit', placeholder: 'orbisco.service' },
};

/** Fields whose values are written but never shown or kept. */
export const SENSITIVE_FIELDS: ReadonlySet<TargetField> = new Set<TargetField>(['secret', 'token']);

export const TARGET_KIND_DESCRIPTIONS: Readonly<Record<TargetKind, string>> = {
  docker: 'Pulls the built image from the registry and restarts the container.',
  docker_compose: 'Runs `docker compose up -d` with the given file on the host.',
  ssh: 'Connects over SSH and runs the update command on the server.',
  kubernetes: 'Patches the deployment image and waits for the rollout.',
  custom_webhook: 'POSTs a signed payload to a receiver you operate (Plan.md 95.3).',
  vantor_agent: 'Hands the release to the vantor-agent binary installed on the server.',
};

/** Answers are not validated: a kind this client does not know has no fields. */
export function fieldDefaultsOf(kind: TargetKind): readonly (readonly [TargetField, string])[] {
  return Object.hasOwn(TARGET_FIELD_DEFAULTS, kind) ? TARGET_FIELD_DEFAULTS[kind] : [];
}

export function fieldsOf(kind: TargetKind): readonly TargetField[] {
  return fieldDefaultsOf(kind).map(([field]) => field);
}

export function defaultValues(kind: TargetKind): TargetValues {
  return Object.fromEntries(fieldDefaultsOf(kind));
}

/** The label of a kind, or the word itself for a kind this client does not know. */
export function targetKindLabel(kind: string): string {
  return TargetKind.label(kind) ?? kind;
}
