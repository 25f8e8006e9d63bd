import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { createSandbox, StateFileError } from '../src/sandbox';
import { readSettings } from '../src/settings';
import { Harness } from './sandbox-harness';

describe('the state file', () => {
  it('keeps changes across a restart', async () => {
    const file = join(mkdtempSync(join(tmpdir(), 'sandbox-state-')), 'state.json');
    const before = await Harness.start({ SANDBOX_STATE_FILE: file });
    const api = await before.client();
    const organizations = await api.get<{ items: { id: string }[] }>('/organizations');
    const created = await api.post<{ id: string }>('/projects', {
      organization_id: organizations.body.items[0]?.id,
      name: 'Kept',
      slug: 'kept',
    });
    await before.stop();

    const after = await Harness.start({ SANDBOX_STATE_FILE: file });
    try {
      const project = await (
        await after.client()
      ).get<{ name: string }>(`/projects/${created.body.id}`);
      expect(project.body.name).toBe('Kept');
      expect((await after.request<{ store: string }>('GET', '/health')).body.store).toBe(
        'json-file',
      );
    } finally {
      await after.stop();
    }
  });

  it('refuses to start from a damaged file and leaves it as it was', () => {
    const file = join(mkdtempSync(join(tmpdir(), 'sandbox-state-')), 'state.json');
    writeFileSync(file, '{"users": [');
    const settings = readSettings({ SANDBOX_STATE_FILE: file, SANDBOX_PORT: '0' });
    expect(() => createSandbox(settings, () => {})).toThrow(StateFileError);
    expect(() => createSandbox(settings, () => {})).toThrow(
      /could not be read .* move it away or fix it/,
    );
    expect(readFileSync(file, 'utf8')).toBe('{"users": [');
  });

  it('refuses a file whose tables are not lists of records', () => {
    const file = join(mkdtempSync(join(tmpdir(), 'sandbox-state-')), 'state.json');
    writeFileSync(file, JSON.stringify({ users: [{ name: 'no id' }] }));
    expect(() => createSandbox(readSettings({ SANDBOX_STATE_FILE: file }), () => {})).toThrow(
      /no valid "users" list/,
    );
  });
});
