import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createWorkspaceStore, isWorkspaceFailed, isWorkspaceReady } from './workspace-store';
import { INITIAL_SLUGS, NO_IDS, NO_SLUGS } from './workspace-selection';

const KEY = 'vantor.tarnhold.workspace';
const stored = () => JSON.parse(localStorage.getItem(KEY) ?? 'null') as unknown;
const storeFrom = (value: unknown) => {
  localStorage.setItem(KEY, typeof value === 'string' ? value : JSON.stringify(value));
  return createWorkspaceStore();
};

const ids = { organizationId: 'o1', projectId: 'p1', repositoryId: 'r1', branch: 'main' };
const slugs = { organization: 'acme', project: 'rocket', repository: 'engine' };
const recent = (id: string, visitedAt = '2024-05-01T10:00:00.000Z') => ({
  id,
  name: `repo-${id}`,
  fullName: `acme/repo-${id}`,
  projectId: 'p1',
  visitedAt,
});

beforeEach(() => {
  localStorage.clear();
});
afterEach(() => {
  vi.useRealTimers();
});

describe('the stored workspace', () => {
  it('starts on a first run with the preferred slugs and nothing else', () => {
    expect(createWorkspaceStore().getState()).toMatchObject({
      ...NO_IDS,
      preferred: NO_IDS,
      preferredSlugs: INITIAL_SLUGS,
      status: 'unresolved',
      recentRepos: [],
    });
  });

  it('loads version 2 as stored, with the current ids left to the resolution', () => {
    const store = storeFrom({
      state: { preferred: ids, preferredSlugs: slugs, recentRepos: [recent('r1')] },
      version: 2,
    });
    expect(store.getState()).toMatchObject({
      ...NO_IDS,
      preferred: ids,
      preferredSlugs: slugs,
      recentRepos: [recent('r1')],
      status: 'unresolved',
    });
  });

  it('keeps the initial value of each version 2 member that is missing or damaged', () => {
    const store = storeFrom({
      state: { preferred: 'nonsense', recentRepos: [recent('r1'), { id: 5 }, null] },
      version: 2,
    });
    expect(store.getState()).toMatchObject({
      preferred: NO_IDS,
      preferredSlugs: INITIAL_SLUGS,
      recentRepos: [recent('r1')],
    });
  });

  it('moves the top-level ids of version 1 into the preferred choice and writes version 2', () => {
    const store = storeFrom({
      state: { organizationId: 'o1', projectId: 'p1', recentRepos: [recent('r1')] },
      version: 1,
    });
    const expected = {
      preferred: { ...NO_IDS, organizationId: 'o1', projectId: 'p1' },
      preferredSlugs: INITIAL_SLUGS,
      recentRepos: [recent('r1')],
    };
    expect(store.getState()).toMatchObject({ ...expected, ...NO_IDS, status: 'unresolved' });
    expect(stored()).toEqual({ state: expected, version: 2 });
  });

  it('reads what it knows of a later version, with null slugs when they are missing', () => {
    const store = storeFrom({ state: { preferred: ids, somethingNew: true }, version: 3 });
    expect(store.getState()).toMatchObject({
      preferred: ids,
      preferredSlugs: NO_SLUGS,
      recentRepos: [],
    });
    expect(stored()).toMatchObject({ version: 2 });
  });

  it.each([
    ['text that is not JSON', '{"state":'],
    ['an envelope without a version', { state: { preferred: ids } }],
    ['a null envelope', null],
  ])('starts fresh from %s', (_name, value) => {
    expect(storeFrom(value).getState()).toMatchObject({
      preferred: NO_IDS,
      preferredSlugs: INITIAL_SLUGS,
      recentRepos: [],
    });
  });
});

describe('workspace actions', () => {
  const resolved = () => {
    const store = createWorkspaceStore();
    store.getState().applyResolution(ids, slugs, 'ready');
    return store;
  };

  it('selecting an organization forgets the rest and resolves it again', () => {
    const store = resolved();
    store.getState().selectOrganization('o2');
    expect(store.getState()).toMatchObject({
      ...NO_IDS,
      organizationId: 'o2',
      preferred: { ...NO_IDS, organizationId: 'o2' },
      preferredSlugs: NO_SLUGS,
      status: 'unresolved',
    });
    store.getState().selectOrganization(null);
    expect(store.getState()).toMatchObject({ ...NO_IDS, status: 'ready' });
  });

  it('selecting a project keeps the organization and resolves the rest again', () => {
    const store = resolved();
    store.getState().selectProject('p2');
    expect(store.getState()).toMatchObject({
      organizationId: 'o1',
      projectId: 'p2',
      repositoryId: null,
      branch: null,
      preferred: { organizationId: 'o1', projectId: 'p2', repositoryId: null, branch: null },
      preferredSlugs: { organization: 'acme', project: null, repository: null },
      status: 'unresolved',
    });
    store.getState().selectProject(null);
    expect(store.getState().status).toBe('ready');
  });

  it('selecting a repository drops the branch but not the status', () => {
    const store = resolved();
    store.getState().selectRepository('r2');
    expect(store.getState()).toMatchObject({
      repositoryId: 'r2',
      branch: null,
      preferred: { ...ids, repositoryId: 'r2', branch: null },
      preferredSlugs: { ...slugs, repository: null },
      status: 'ready',
    });
    store.getState().selectBranch('dev');
    expect(store.getState()).toMatchObject({ branch: 'dev', preferred: { branch: 'dev' } });
  });

  it('visiting puts the repository first, once, and keeps at most eight', () => {
    vi.useFakeTimers({ now: new Date('2024-06-01T12:00:00Z') });
    const store = storeFrom({
      state: { recentRepos: ['1', '2', '3', '4', '5', '6', '7', '8'].map((id) => recent(id)) },
      version: 2,
    });
    const visit = (id: string) =>
      store
        .getState()
        .visitRepository({ id, name: `repo-${id}`, fullName: `acme/repo-${id}`, projectId: 'p9' });

    visit('9');
    expect(store.getState().recentRepos.map((repo) => repo.id)).toEqual([
      '9',
      '1',
      '2',
      '3',
      '4',
      '5',
      '6',
      '7',
    ]);
    expect(store.getState().recentRepos[0]?.visitedAt).toBe('2024-06-01T12:00:00.000Z');

    visit('4');
    expect(store.getState().recentRepos.map((repo) => repo.id)).toEqual([
      '4',
      '9',
      '1',
      '2',
      '3',
      '5',
      '6',
      '7',
    ]);
    expect(store.getState()).toMatchObject({
      repositoryId: '4',
      projectId: 'p9',
      preferred: { repositoryId: '4', projectId: 'p9' },
      preferredSlugs: { repository: 'repo-4' },
    });

    store.getState().clearRecents();
    expect(store.getState().recentRepos).toEqual([]);
  });

  it('lets one resolution run at a time and walks the failure states', () => {
    const store = createWorkspaceStore();
    const state = () => store.getState();
    state().markResolveFailed();
    expect(state().status).toBe('unresolved');

    expect(state().beginResolve()).toBe(true);
    expect(state().beginResolve()).toBe(false);
    state().markResolveFailed();
    expect(isWorkspaceFailed(state())).toBe(true);
    state().failResolve();
    expect(state().status).toBe('unresolved');

    state().applyResolution(ids, slugs, 'empty');
    expect(isWorkspaceReady(state())).toBe(true);
    state().failResolve();
    expect(state().status).toBe('empty');
  });

  it('invalidating forgets the current ids but keeps the preferred choice', () => {
    const store = resolved();
    store.getState().invalidateResolution();
    expect(store.getState()).toMatchObject({ ...NO_IDS, preferred: ids, status: 'unresolved' });
  });
});
