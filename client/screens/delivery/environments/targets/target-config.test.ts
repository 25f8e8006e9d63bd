import { describe, expect, it } from 'vitest';
import { buildSettings } from '../../../../core/config';
import type { DeploymentTarget } from '@vantor/contract';
import {
  buildTargetConfig,
  changeTargetKind,
  editableTargetValues,
  endpointError,
  readTargetConfig,
  signingSecretError,
  targetFormErrors,
  targetNameError,
  targetSummary,
} from './target-config';
import { defaultValues } from './target-fields';

const HTTPS_MESSAGE = 'Use https — the signed payload carries deployment credentials.';
const SECRET_MESSAGE = 'Use at least 16 characters — this secret signs every deployment request.';

function target(overrides: Partial<DeploymentTarget>): DeploymentTarget {
  return {
    id: '6f1d2c1e-0000-4000-8000-0000000000a1',
    project_id: '6f1d2c1e-0000-4000-8000-000000000001',
    name: 'Edge receiver',
    kind: 'custom_webhook',
    config: {},
    strategy: 'rolling',
    created_at: '2025-01-01T00:00:00Z',
    ...overrides,
  };
}

describe('reading a stored config', () => {
  it.each([
    ['a number becomes its text', 'ssh', { port: 22 }, 'port', '22'],
    ['a boolean becomes its text', 'docker', { replicas: true }, 'replicas', 'true'],
    [
      'an array joins its texts',
      'docker_compose',
      { services: ['api', 'worker'] },
      'services',
      'api, worker',
    ],
    [
      'an array keeps only its texts',
      'docker_compose',
      { services: ['api', 3, null] },
      'services',
      'api',
    ],
    ['a missing field takes the default', 'kubernetes', {}, 'namespace', 'default'],
    ['an object takes the default', 'kubernetes', { namespace: { a: 1 } }, 'namespace', 'default'],
    ['null takes the default', 'ssh', { user: null }, 'user', 'deploy'],
    ['an empty text stays empty', 'ssh', { user: '' }, 'user', ''],
    ['a text is kept as written', 'ssh', { command: '  run it ' }, 'command', '  run it '],
  ] as const)('%s', (_case, kind, config, field, expected) => {
    expect(readTargetConfig(kind, config)[field]).toBe(expected);
  });

  it.each([null, [], 'docker', 7])('a config of %j reads as the defaults', (config) => {
    expect(readTargetConfig('docker', config)).toEqual(defaultValues('docker'));
  });

  it('leaves out members that are not fields of the kind', () => {
    expect(readTargetConfig('kubernetes', { context: 'prod', host: 'x' })).toEqual({
      context: 'prod',
      namespace: 'default',
      deployment: '',
      container: '',
    });
  });

  it('does not read inherited members as settings', () => {
    expect(readTargetConfig('ssh', JSON.parse('{"__proto__": {"host": "evil"}}'))).toEqual(
      defaultValues('ssh'),
    );
  });

  it('gives an unknown kind no fields instead of failing', () => {
    expect(readTargetConfig('mainframe' as never, { host: 'a' })).toEqual({});
    expect(targetSummary('mainframe' as never, {})).toBe('');
  });
});

describe('the summary line of a target', () => {
  it.each([
    ['docker with a host', 'docker', { host: 'prod-1', registry: 'r.io' }, 'prod-1'],
    ['docker without a host', 'docker', { registry: 'r.io' }, 'r.io'],
    ['docker with an empty host', 'docker', { host: '', registry: 'r.io' }, 'r.io'],
    ['docker with nothing', 'docker', {}, 'docker'],
    ['compose with nothing', 'docker_compose', {}, 'local · docker-compose.yml'],
    ['compose', 'docker_compose', { host: 'h', compose_file: 'c.yml' }, 'h · c.yml'],
    ['ssh with nothing', 'ssh', {}, 'deploy@unset'],
    ['ssh with a numeric port ignored', 'ssh', { user: 'ops', host: 'h', port: 22 }, 'ops@h'],
    ['kubernetes with nothing', 'kubernetes', {}, 'unset/default'],
    ['kubernetes', 'kubernetes', { context: 'c', namespace: 'n' }, 'c/n'],
    ['webhook with nothing', 'custom_webhook', {}, 'no endpoint'],
    ['agent with nothing', 'vantor_agent', null, 'no agent URL'],
    ['agent', 'vantor_agent', { agent_url: 'https://a:9443' }, 'https://a:9443'],
  ] as const)('%s', (_case, kind, config, expected) => {
    expect(targetSummary(kind, config)).toBe(expected);
  });
});

describe('the config sent', () => {
  it('holds the filled fields of the kind, trimmed, and leaves blank ones out', () => {
    expect(
      buildTargetConfig('ssh', {
        host: '  box.example ',
        port: '22',
        user: '   ',
        key_path: '',
        command: 'restart',
        // A field of another kind left over from a kind change is not sent.
        image: 'corvane/app',
      }),
    ).toEqual({ host: 'box.example', port: '22', command: 'restart' });
  });
});

describe('changing the kind', () => {
  it('keeps the filled fields the new kind shares and fills the rest with its defaults', () => {
    const docker = { ...defaultValues('docker'), image: 'corvane/api', registry: 'ghcr.io' };
    expect(changeTargetKind('custom_webhook', docker)).toEqual({
      endpoint: '',
      secret: '',
      registry: 'ghcr.io',
      image: 'corvane/api',
    });
  });

  it('gives an emptied shared field its default again', () => {
    const docker = { ...defaultValues('docker'), registry: ' ' };
    expect(changeTargetKind('custom_webhook', docker).registry).toBe(buildSettings.registryHost);
  });

  it('takes a new host into the ssh kind and keeps the ssh defaults', () => {
    expect(changeTargetKind('ssh', { ...defaultValues('docker'), host: 'prod-1' })).toEqual({
      ...defaultValues('ssh'),
      host: 'prod-1',
    });
  });
});

describe('validation', () => {
  it.each([
    ['', 'A name is required.'],
    ['   ', 'A name is required.'],
    ['a'.repeat(60), null],
    [` ${'a'.repeat(60)} `, null],
    ['a'.repeat(61), 'Use 60 characters or fewer.'],
  ])('the name %j', (name, expected) => {
    expect(targetNameError(name)).toBe(expected);
  });

  it.each([
    ['', 'An endpoint URL is required.'],
    ['  ', 'An endpoint URL is required.'],
    ['/deploy', 'Enter an absolute URL, e.g. https://deploy.corvane.io/hooks/deploy.'],
    [
      'receiver.example/deploy',
      'Enter an absolute URL, e.g. https://deploy.corvane.io/hooks/deploy.',
    ],
    ['ftp://receiver.example/deploy', 'Only http and https endpoints are supported.'],
    ['http://receiver.example/deploy', HTTPS_MESSAGE],
    ['http://127.0.0.1:9000/deploy', HTTPS_MESSAGE],
    ['http://localhost:9000/deploy', null],
    ['HTTP://LOCALHOST/deploy', null],
    ['https://receiver.example/deploy?x=1', null],
  ])('the endpoint %j', (endpoint, expected) => {
    expect(endpointError(endpoint)).toBe(expected);
  });

  it.each([
    ['a'.repeat(15), SECRET_MESSAGE],
    [` ${'a'.repeat(15)}  `, SECRET_MESSAGE],
    ['a'.repeat(16), null],
  ])('the signing secret %j', (secret, expected) => {
    expect(signingSecretError(secret)).toBe(expected);
  });

  it('checks the endpoint and secret only for the webhook kind', () => {
    const blank = { endpoint: '', secret: '' };
    expect(targetFormErrors('Edge', 'docker', blank)).toEqual({
      name: null,
      endpoint: null,
      secret: null,
    });
    expect(targetFormErrors('Edge', 'custom_webhook', blank)).toEqual({
      name: null,
      endpoint: 'An endpoint URL is required.',
      secret: SECRET_MESSAGE,
    });
  });

  it.each([
    ['an empty secret passes', '  ', null],
    ['a typed secret must be long enough', 'short', SECRET_MESSAGE],
  ])('keeping the stored secret: %s', (_, secret, expected) => {
    const values = { endpoint: 'https://r.example/deploy', secret };
    expect(targetFormErrors('Edge', 'custom_webhook', values, true).secret).toBe(expected);
  });
});

describe('the values an edit form starts with', () => {
  it.each([
    [
      'custom_webhook',
      { endpoint: 'https://r.example/deploy', secret: 'whsec_0123456789abcdef' },
      'secret',
    ],
    ['vantor_agent', { agent_url: 'https://a.example:9443', token: 'vat_0123456789' }, 'token'],
  ] as const)('never carry a %s secret a server echoed', (kind, config, field) => {
    const values = editableTargetValues(target({ kind, config }));
    expect(values[field]).toBe('');
    expect(Object.values(values).join(' ')).not.toContain(config[field as keyof typeof config]);
  });
});
