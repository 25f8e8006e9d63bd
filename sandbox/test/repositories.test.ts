import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Harness, type ApiClient } from './sandbox-harness';

interface Repository {
  id: string;
  name: string;
  full_name: string;
  clone_url: string;
}
interface Page<T> {
  items: T[];
  total: number;
}

let harness: Harness;
let api: ApiClient;
let projectId: string;

beforeAll(async () => {
  harness = await Harness.start();
  api = await harness.client('user');
  // The seeded user administers the preferred project.
  const projects = await api.get<Page<{ id: string; slug: string }>>('/projects?per_page=100');
  projectId = projects.body.items.find((project) => project.slug === 'orbisco')?.id ?? '';
});
afterAll(() => harness.stop());

describe('registering a repository', () => {
  it.each([
    ['clone-https', 'https://github.com/brindlecove-org/clone-https.git'],
    ['clone-scp', 'deploy@build.internal:team/clone-scp.git'],
    ['clone-git', 'git://mirror.internal/team/clone-git'],
    ['clone-file', 'file:///home/mara/src/clone-file'],
    ['clone-empty', ''],
  ])('keeps %s with the address it was cloned from', async (name, cloneUrl) => {
    const answer = await api.post<Repository>('/repositories', {
      project_id: projectId,
      name,
      clone_url: cloneUrl,
      private: true,
    });
    expect(answer.status).toBe(201);
    expect(answer.body.name).toBe(name);
    if (cloneUrl) expect(answer.body.clone_url).toBe(cloneUrl);
    const listed = await api.get<Page<Repository>>(`/repositories?q=${name}&per_page=100`);
    expect(listed.body.items.map((repository) => repository.id)).toContain(answer.body.id);
  });

  it.each(['ftp://host/team/api', 'github.com/o/r', 'C:\\src\\api'])(
    'refuses the address %j and adds nothing',
    async (cloneUrl) => {
      const before = (await api.get<Page<Repository>>('/repositories?per_page=100')).body.total;
      const answer = await api.post('/repositories', {
        project_id: projectId,
        name: 'refused',
        clone_url: cloneUrl,
        private: true,
      });
      expect(answer.status).toBe(422);
      expect((await api.get<Page<Repository>>('/repositories?per_page=100')).body.total).toBe(
        before,
      );
    },
  );
});
