import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { apiFailure, stubApi } from '../../test/api-stub';
import { ApiError } from '../api';
import type {
  ActivityEvent,
  Environment,
  Project,
  PullRequest,
  Repository,
} from '@vantor/contract';
import { STORAGE_KEYS } from '../stores';
import {
  applyProjectPatch,
  createProjectEditStore,
  locallyEditedProjects,
  projectEditStore,
} from './project-edit-store';
import { removeProject, saveProjectEdit } from './project-mutations';
import { projectSlug } from './project-slug';
import { searchAndSortProjects, summariseProjects, type ProjectSummary } from './project-summary';

const project = (id: string, fields: Partial<Project> = {}): Project => ({
  id,
  organization_id: 'org',
  name: `Project ${id}`,
  slug: `project-${id}`,
  description: '',
  created_at: '2026-01-01T00:00:00Z',
  updated_at: '2026-01-01T00:00:00Z',
  ...fields,
});

describe('projectSlug', () => {
  it.each([
    ['My New App!', 'my-new-app'],
    ['  Orbisco  ', 'orbisco'],
    ['ab-', 'ab'],
    ['a-b', 'a-b'],
    ['--Déjà vu--', 'd-j-vu'],
    ['***', ''],
    ['a'.repeat(60), 'a'.repeat(48)],
    // The cut falls on a dash, which would otherwise end the slug.
    [`${'a'.repeat(47)} b`, 'a'.repeat(47)],
  ])('%j becomes %j', (text, slug) => {
    expect(projectSlug(text)).toBe(slug);
  });
});

describe('local project edits', () => {
  beforeEach(() => localStorage.clear());

  it('merges patches, keeps removals unique and survives a restart', () => {
    const store = createProjectEditStore();
    store.getState().setPatch('p1', { name: 'Renamed' });
    store.getState().setPatch('p1', { description: 'Now described' });
    store.getState().remove('p2');
    store.getState().remove('p2');

    const reopened = createProjectEditStore().getState();
    expect(reopened.patches.p1).toEqual({ name: 'Renamed', description: 'Now described' });
    expect(reopened.removedIds).toEqual(['p2']);
    expect(JSON.parse(localStorage.getItem(STORAGE_KEYS.localProjects) ?? '')).toMatchObject({
      version: 0,
      state: { removedIds: ['p2'] },
    });

    reopened.clearPatch('p1');
    reopened.restore('p2');
    expect(createProjectEditStore().getState()).toMatchObject({ patches: {}, removedIds: [] });
  });

  it('ignores damaged stored members and keeps the sound ones', () => {
    localStorage.setItem(
      STORAGE_KEYS.localProjects,
      JSON.stringify({ state: { patches: 'nope', removedIds: ['a', 'a', 'b'] }, version: 0 }),
    );
    const state = createProjectEditStore().getState();
    expect(state.patches).toEqual({});
    expect(state.removedIds).toEqual(['a', 'b']);
  });

  it('hides removed projects and applies only the fields a patch has', () => {
    const listed = [project('a'), project('b', { description: 'Kept' }), project('c')];
    const shown = locallyEditedProjects(listed, {
      patches: { b: { name: 'Bee' }, c: { slug: 'sea', description: '' } },
      removedIds: ['a'],
    });
    expect(shown.map((p) => [p.id, p.name, p.slug, p.description])).toEqual([
      ['b', 'Bee', 'project-b', 'Kept'],
      ['c', 'Project c', 'sea', ''],
    ]);
    expect(applyProjectPatch(listed[0]!, undefined)).toBe(listed[0]);
  });
});

describe('project changes on a server that may lack them', () => {
  beforeEach(() => {
    localStorage.clear();
    projectEditStore.setState({ patches: {}, removedIds: [] });
  });
  afterEach(() => vi.unstubAllGlobals());

  it.each([404, 405])('keeps an edit answered %i on this machine', async (status) => {
    stubApi({ 'PATCH /projects/p1': () => apiFailure(status, 'NOT_FOUND', 'No route') });
    const result = await saveProjectEdit(project('p1'), { name: 'Local name' });
    expect(result.local).toBe(true);
    expect(result.project.name).toBe('Local name');
    expect(projectEditStore.getState().patches.p1).toEqual({ name: 'Local name' });
  });

  it('drops the local patch once the server accepts an update', async () => {
    projectEditStore.getState().setPatch('p1', { name: 'Local name' });
    stubApi({
      'PATCH /projects/p1': () => ({ status: 200, body: project('p1', { name: 'Server name' }) }),
    });
    const result = await saveProjectEdit(project('p1'), { name: 'Server name' });
    expect(result).toMatchObject({ local: false, project: { name: 'Server name' } });
    expect(projectEditStore.getState().patches).toEqual({});
  });

  it('passes other failures on and keeps nothing', async () => {
    stubApi({
      'PATCH /projects/p1': () => apiFailure(409, 'CONFLICT', 'Slug taken'),
      'DELETE /projects/p1': () => apiFailure(409, 'CONFLICT', 'Not empty'),
    });
    await expect(saveProjectEdit(project('p1'), { slug: 'x' })).rejects.toBeInstanceOf(ApiError);
    await expect(removeProject(project('p1'))).rejects.toMatchObject({ status: 409 });
    expect(projectEditStore.getState()).toMatchObject({ patches: {}, removedIds: [] });
  });

  it('removes a project locally when the server has no delete', async () => {
    stubApi({ 'DELETE /projects/p1': () => apiFailure(405, 'METHOD_NOT_ALLOWED', 'No') });
    await expect(removeProject(project('p1'))).resolves.toMatchObject({ local: true });
    expect(projectEditStore.getState().removedIds).toEqual(['p1']);
  });
});

describe('project summaries', () => {
  const repository = (id: string, projectId: string) =>
    ({ id, project_id: projectId }) as Repository;
  const pull = (repositoryId: string, status: string) =>
    ({ repository_id: repositoryId, status }) as PullRequest;
  const activity = (projectId: string | null, at: string) =>
    ({ project_id: projectId, created_at: at }) as ActivityEvent;

  it('counts open pull requests through repositories and takes the latest activity', () => {
    const [a, b] = summariseProjects([project('a'), project('b')], {
      repositories: [repository('r1', 'a'), repository('r2', 'a'), repository('r3', 'b')],
      environments: [{ id: 'e1', project_id: 'b' } as Environment],
      pullRequests: [
        pull('r1', 'open'),
        pull('r2', 'draft'),
        pull('r2', 'changes_requested'),
        pull('r1', 'merged'),
        pull('r3', 'closed'),
        pull('elsewhere', 'open'),
      ],
      activities: [
        activity('a', '2026-03-01T10:00:00Z'),
        activity('a', '2026-03-02T10:00:00Z'),
        activity('a', '2026-02-01T10:00:00Z'),
        activity(null, '2026-04-01T10:00:00Z'),
      ],
    });
    expect(a).toMatchObject({ openPullRequests: 3, lastActivityAt: '2026-03-02T10:00:00Z' });
    expect(a?.repositories).toHaveLength(2);
    expect(b).toMatchObject({ openPullRequests: 0, lastActivityAt: null });
    expect(b?.environments).toHaveLength(1);
  });

  const summary = (name: string, fields: Partial<ProjectSummary> = {}): ProjectSummary => ({
    project: project(name, { name, slug: name.toLowerCase(), description: `About ${name}` }),
    repositories: [],
    environments: [],
    openPullRequests: 0,
    lastActivityAt: null,
    ...fields,
  });
  const names = (list: readonly ProjectSummary[]) => list.map((s) => s.project.name);
  const list = [
    summary('beta', { lastActivityAt: '2026-01-02T00:00:00Z', openPullRequests: 2 }),
    summary('Alpha'),
    summary('gamma', { lastActivityAt: '2026-01-03T00:00:00Z', openPullRequests: 2 }),
    summary('Delta', { repositories: [{} as Repository, {} as Repository] }),
  ];

  it.each([
    ['activity', ['gamma', 'beta', 'Alpha', 'Delta']],
    ['name', ['Alpha', 'beta', 'Delta', 'gamma']],
    ['repositories', ['Delta', 'beta', 'Alpha', 'gamma']],
    ['pull-requests', ['beta', 'gamma', 'Alpha', 'Delta']],
  ] as const)('sorts by %s, ties in the order received', (sort, expected) => {
    expect(names(searchAndSortProjects(list, '', sort))).toEqual(expected);
  });

  it.each([
    ['  ALP ', ['Alpha']],
    ['about', ['gamma', 'beta', 'Alpha', 'Delta']],
    ['delta', ['Delta']],
    ['nothing', []],
  ])('search %j keeps names, slugs or descriptions holding it', (search, expected) => {
    expect(names(searchAndSortProjects(list, search, 'activity'))).toEqual(expected);
  });
});
