import { describe, expect, it, vi } from 'vitest';
import type { Branch, Organization, Project, Repository } from '@vantor/contract';
import { pickBranch, resolveWorkspace, type WorkspaceSources } from './resolve-workspace';
import { INITIAL_SLUGS, NO_IDS, type WorkspaceIds } from './workspace-selection';

const organization = (id: string, slug: string) => ({ id, slug, name: slug }) as Organization;
const project = (id: string, slug: string) => ({ id, slug, name: slug }) as Project;
const repository = (id: string, name: string, defaultBranch = 'main') =>
  ({ id, name, default_branch: defaultBranch }) as Repository;
const branch = (name: string) => ({ name }) as Branch;

function sources(overrides: Partial<Record<keyof WorkspaceSources, unknown[]>> = {}) {
  const lists = {
    organizations: [organization('o1', 'first-org'), organization('o2', 'brindlecove-org')],
    projects: [project('p1', 'other'), project('p2', 'orbisco')],
    repositories: [repository('r1', 'tools'), repository('r2', 'orbisco')],
    branches: [branch('feature'), branch('main')],
    ...overrides,
  };
  return {
    organizations: vi.fn(() => Promise.resolve(lists.organizations as Organization[])),
    projects: vi.fn(() => Promise.resolve(lists.projects as Project[])),
    repositories: vi.fn(() => Promise.resolve(lists.repositories as Repository[])),
    branches: vi.fn(() => Promise.resolve(lists.branches as Branch[])),
  };
}

describe('resolveWorkspace', () => {
  it('lands a first start on the preferred slugs and the default branch', async () => {
    const source = sources();
    expect(await resolveWorkspace(NO_IDS, INITIAL_SLUGS, source)).toEqual({
      ids: { organizationId: 'o2', projectId: 'p2', repositoryId: 'r2', branch: 'main' },
      slugs: { organization: 'brindlecove-org', project: 'orbisco', repository: 'orbisco' },
      status: 'ready',
    });
    expect(source.projects).toHaveBeenCalledWith('o2');
    expect(source.repositories).toHaveBeenCalledWith('p2');
    expect(source.branches).toHaveBeenCalledWith('r2');
  });

  it.each<[string, WorkspaceIds, string | null, string]>([
    ['prefers the id over the slug', { ...NO_IDS, organizationId: 'o1' }, 'brindlecove-org', 'o1'],
    [
      'falls back to the slug when the id is gone',
      { ...NO_IDS, organizationId: 'gone' },
      'brindlecove-org',
      'o2',
    ],
    [
      'falls back to the first when both are gone',
      { ...NO_IDS, organizationId: 'gone' },
      'gone',
      'o1',
    ],
  ])('%s', async (_name, preferred, organizationSlug, expected) => {
    const result = await resolveWorkspace(
      preferred,
      { ...INITIAL_SLUGS, organization: organizationSlug },
      sources(),
    );
    expect(result.ids.organizationId).toBe(expected);
  });

  it('matches the remembered repository by its name', async () => {
    const result = await resolveWorkspace(
      { ...NO_IDS, repositoryId: 'gone' },
      { ...INITIAL_SLUGS, repository: 'tools' },
      sources(),
    );
    expect(result.ids.repositoryId).toBe('r1');
  });

  it('is empty without organizations', async () => {
    expect(await resolveWorkspace(NO_IDS, INITIAL_SLUGS, sources({ organizations: [] }))).toEqual({
      ids: NO_IDS,
      slugs: { organization: null, project: null, repository: null },
      status: 'empty',
    });
  });

  it('is empty, with the organization set, for an organization without projects', async () => {
    expect(await resolveWorkspace(NO_IDS, INITIAL_SLUGS, sources({ projects: [] }))).toEqual({
      ids: { ...NO_IDS, organizationId: 'o2' },
      slugs: { organization: 'brindlecove-org', project: null, repository: null },
      status: 'empty',
    });
  });

  it('is ready without repository or branch for a project without repositories', async () => {
    const source = sources({ repositories: [] });
    const result = await resolveWorkspace(NO_IDS, INITIAL_SLUGS, source);
    expect(result).toMatchObject({
      ids: { projectId: 'p2', repositoryId: null, branch: null },
      slugs: { repository: null },
      status: 'ready',
    });
    expect(source.branches).not.toHaveBeenCalled();
  });

  it('fails when any read fails', async () => {
    const source = sources();
    source.repositories.mockRejectedValueOnce(new Error('down'));
    await expect(resolveWorkspace(NO_IDS, INITIAL_SLUGS, source)).rejects.toThrow('down');
  });
});

describe('pickBranch', () => {
  it.each([
    ['the remembered branch', ['main', 'dev'], 'dev', 'main', 'dev'],
    [
      'the default branch when the remembered one was deleted',
      ['x', 'main'],
      'dev',
      'main',
      'main',
    ],
    ['the first branch when the default is missing too', ['x', 'y'], 'dev', 'main', 'x'],
    ['nothing without branches', [], 'dev', 'main', null],
    ['the default branch when none is remembered', ['x', 'main'], null, 'main', 'main'],
  ])('takes %s', (_name, names, remembered, defaultBranch, expected) => {
    expect(pickBranch(names.map(branch), remembered, defaultBranch)).toBe(expected);
  });
});
