import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Harness, type ApiClient } from './sandbox-harness';

interface Page<T> {
  items: T[];
}
interface Entry {
  action: string;
  actor_login: string;
}

let harness: Harness;
let owner: ApiClient;
let viewer: ApiClient;
let brindlecove: string;

beforeAll(async () => {
  harness = await Harness.start();
  owner = await harness.client('user');
  viewer = await harness.client('viewer');
  const organizations = await owner.get<Page<{ id: string; slug: string }>>('/organizations');
  brindlecove =
    organizations.body.items.find((organization) => organization.slug.startsWith('brindlecove'))
      ?.id ?? '';
});
afterAll(() => harness.stop());

describe('the audit log', () => {
  it('is read by a role holding organization.manage', async () => {
    const answer = await owner.get<Page<Entry>>(
      `/audit?organization_id=${brindlecove}&per_page=100`,
    );
    expect(answer.status).toBe(200);
    expect(answer.body.items.length).toBeGreaterThan(0);
  });

  it('refuses a role without organization.manage, asked for the organization or not', async () => {
    const named = await viewer.get<{ error: { code: string } }>(
      `/audit?organization_id=${brindlecove}&per_page=100`,
    );
    expect([named.status, named.body.error.code]).toEqual([403, 'FORBIDDEN']);
    const unnamed = await viewer.get<Page<Entry>>('/audit?per_page=100');
    expect(unnamed.status).toBe(200);
    expect(unnamed.body.items).toEqual([]);
  });

  it('narrows to one kind of action', async () => {
    const all = (await owner.get<Page<Entry>>(`/audit?organization_id=${brindlecove}&per_page=100`))
      .body.items;
    const kind = all[0]?.action.split('.')[0] ?? '';
    expect(kind).not.toBe('');
    const some = (
      await owner.get<Page<Entry>>(
        `/audit?organization_id=${brindlecove}&action=${kind}&per_page=100`,
      )
    ).body.items;
    expect(some.length).toBeGreaterThan(0);
    expect(
      some.every((entry) => entry.action.startsWith(`${kind}.`) || entry.action === kind),
    ).toBe(true);
  });
});
