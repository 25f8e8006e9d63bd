import { describe, expect, it } from 'vitest';
import {
  apiKeyFormError,
  auditActionLabel,
  auditParams,
  createdApiKey,
  isDestructiveAction,
  newApiKeyToken,
} from './security-rules';

describe('API keys', () => {
  it.each([
    ['a name and a scope', 'Runner', ['repository.read'], null],
    [
      'a blank name',
      '   ',
      ['repository.read'],
      'Give the key a name so you can recognise it later.',
    ],
    ['no scope', 'Runner', [], 'Select at least one scope.'],
    ['neither', '', [], 'Give the key a name so you can recognise it later.'],
  ] as const)('%s', (_, name, scopes, expected) => {
    expect(apiKeyFormError(name, scopes)).toBe(expected);
  });

  it('draws a fresh token each time and keeps only its first 13 characters', () => {
    const token = newApiKeyToken();
    expect(token).toMatch(/^vtk_live_[0-9a-f]{40}$/);
    expect(newApiKeyToken()).not.toBe(token);
    const record = createdApiKey(' Runner ', ['deployment.view'], token, new Date(0));
    expect(record).toMatchObject({ name: 'Runner', prefix: token.slice(0, 13), lastUsedAt: null });
    expect(record.id).toMatch(/^key_[0-9a-f]{16}$/);
    expect(JSON.stringify(record)).not.toContain(token.slice(13));
  });
});

describe('audit log', () => {
  it.each([
    ['all', 'All actions'],
    ['pull_request', 'pull request'],
    ['deployment', 'deployment'],
  ] as const)('labels %s as %s', (value, label) => {
    expect(auditActionLabel(value)).toBe(label);
  });

  it.each([
    ['all', '', { organization_id: 'org' }],
    ['secret', '', { organization_id: 'org', action: 'secret' }],
    ['all', ' aosei', { organization_id: 'org', q: ' aosei' }],
  ] as const)('asks for action %s and search "%s" as sent', (action, q, expected) => {
    expect(auditParams('org', action, q)).toEqual(expected);
  });

  it.each([
    ['secret.delete', true],
    ['api_key.revoke', true],
    ['deployment.create', false],
  ])('%s is destructive: %s', (action, expected) => {
    expect(isDestructiveAction(action)).toBe(expected);
  });
});
