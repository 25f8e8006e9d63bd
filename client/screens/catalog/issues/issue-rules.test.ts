import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Milestone, PullRequest } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { STORAGE_KEYS } from '../../../core/stores';
import { apiFailure, stubApi } from '../../../test/api-stub';
import {
  applyIssueOverride,
  createIssueLocalStore,
  issueLocalStore,
  localCommentsOf,
} from './api/issue-local-store';
import { fileIssue, postIssueComment, saveIssueChange } from './api/use-issue-mutations';
import {
  DEFAULT_FILTERS,
  filtersSet,
  milestoneTitles,
  passesClientFilters,
  toggleChoice,
} from './issue-filters';
import { issue, label, user } from './test/issue-fixtures';

describe('issue filters', () => {
  it.each([
    [{}, false],
    [{ state: 'all' as const }, true],
    [{ state: 'closed' as const }, true],
    [{ search: '   ' }, false],
    [{ search: ' x ' }, true],
    [{ milestone: 'v1' }, true],
  ])('%j counts as set: %s', (change, expected) => {
    expect(filtersSet({ ...DEFAULT_FILTERS, ...change })).toBe(expected);
  });

  const shown = applyIssueOverride(
    issue(1, { labels: [label('bug')], assignees: [user('cy')], author: user('ada') }),
    { milestone: 'v1' },
  );
  it.each([
    [{ label: 'bug' }, true],
    [{ label: 'docs' }, false],
    [{ assignee: 'cy' }, true],
    [{ assignee: 'ada' }, false],
    [{ author: 'ada' }, true],
    [{ author: 'cy' }, false],
    [{ milestone: 'v1' }, true],
    [{ milestone: 'v2' }, false],
    [{ label: 'bug', assignee: 'cy', author: 'ada', milestone: 'v1' }, true],
  ])('%j keeps the issue: %s', (change, expected) => {
    expect(passesClientFilters(shown, { ...DEFAULT_FILTERS, ...change })).toBe(expected);
  });

  it('offers pull request milestones and those set here, once each, in code-unit order', () => {
    const withMilestone = (title: string | null) =>
      ({ milestone: title === null ? null : ({ title } as Milestone) }) as PullRequest;
    expect(
      milestoneTitles([withMilestone('b'), withMilestone(null), withMilestone('B')], {
        x: { milestone: 'a' },
        y: { milestone: null },
        z: { milestone: 'b' },
        w: { state: 'closed' },
      }),
    ).toEqual(['B', 'a', 'b']);
  });

  it('toggles a choice off, or appends it at the end', () => {
    const [a, b, c] = [label('a'), label('b'), label('c')];
    expect(toggleChoice([a, b], c)).toEqual([a, b, c]);
    expect(toggleChoice([a, b, c], a)).toEqual([b, c]);
  });
});

describe('the local issue store', () => {
  beforeEach(() => localStorage.clear());

  it('merges overrides, keeps a milestone when cleared so, and survives a restart', () => {
    const store = createIssueLocalStore();
    store.getState().setOverride('i1', { state: 'closed', milestone: 'v1' });
    store.getState().setOverride('i1', { labels: [label('bug')] });
    store.getState().clearOverride('i1', true);
    store.getState().setOverride('i2', { state: 'closed' });
    store.getState().clearOverride('i2', true);
    store.getState().setOverride('i3', { milestone: 'v3' });
    store.getState().clearOverride('i3', false);

    const reopened = createIssueLocalStore().getState();
    expect(reopened.overrides).toEqual({ i1: { milestone: 'v1' } });
    expect(JSON.parse(localStorage.getItem(STORAGE_KEYS.localIssues) ?? '{}')).toMatchObject({
      version: 0,
      state: { overrides: { i1: { milestone: 'v1' } } },
    });
  });

  it('applies an override over the issue; the milestone comes only from the override', () => {
    const base = issue(1, { state: 'open', labels: [label('bug')] });
    expect(applyIssueOverride(base, undefined)).toMatchObject({ state: 'open', milestone: null });
    expect(applyIssueOverride(base, { state: 'closed', milestone: 'v1' })).toMatchObject({
      state: 'closed',
      labels: [label('bug')],
      milestone: 'v1',
    });
  });
});

describe('issue writes on a server that may lack them', () => {
  beforeEach(() => {
    localStorage.clear();
    issueLocalStore.setState({ overrides: {}, comments: {} });
    authStore.setState({ user: user('me', 'Me') });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    authStore.setState({ user: null });
  });

  it.each([404, 405])('keeps a change answered %i here and shows it', async (status) => {
    stubApi({ 'PATCH /issues/issue-1': () => apiFailure(status, 'NOT_FOUND', 'No route') });
    const result = await saveIssueChange(issue(1), { state: 'closed', assignees: [user('cy')] });
    expect(result).toMatchObject({ state: 'closed', assignees: [user('cy')] });
    expect(issueLocalStore.getState().overrides['issue-1']).toEqual({
      state: 'closed',
      assignees: [user('cy')],
    });
  });

  it('sends only the changed members by name and login, then drops the override but its milestone', async () => {
    issueLocalStore.getState().setOverride('issue-1', { state: 'closed', milestone: 'old' });
    const seen = stubApi({ 'PATCH /issues/issue-1': () => ({ status: 200, body: issue(1) }) });
    await saveIssueChange(issue(1), { labels: [label('bug')], milestone: 'v2' });
    expect(seen[0]?.body).toEqual({ labels: ['bug'], milestone: 'v2' });
    expect(issueLocalStore.getState().overrides['issue-1']).toEqual({ milestone: 'v2' });

    await saveIssueChange(issue(1), { state: 'open' });
    expect(issueLocalStore.getState().overrides['issue-1']).toEqual({ milestone: 'v2' });
  });

  it('passes other failures on and keeps nothing', async () => {
    stubApi({ 'PATCH /issues/issue-1': () => apiFailure(403, 'FORBIDDEN', 'Not yours') });
    await expect(saveIssueChange(issue(1), { state: 'closed' })).rejects.toMatchObject({
      status: 403,
      message: 'Not yours',
    });
    expect(issueLocalStore.getState().overrides).toEqual({});
  });

  it('keeps the assignees and milestone of a new issue that the server drops', async () => {
    const seen = stubApi({
      'POST /issues': () => ({ status: 201, body: issue(9, { assignees: [] }) }),
    });
    await fileIssue({
      repositoryId: 'repo-1',
      title: '  Trim me  ',
      body: ' as typed ',
      labels: [label('bug')],
      assignees: [user('cy')],
      milestone: 'v1',
    });
    expect(seen[0]?.body).toEqual({
      repository_id: 'repo-1',
      title: 'Trim me',
      body: ' as typed ',
      labels: ['bug'],
      assignees: ['cy'],
      milestone: 'v1',
    });
    expect(issueLocalStore.getState().overrides['issue-9']).toEqual({
      assignees: [user('cy')],
      milestone: 'v1',
    });
  });

  it('keeps nothing for a new issue whose answer has everything, and none for none', async () => {
    stubApi({
      'POST /issues': () => ({ status: 201, body: issue(9, { assignees: [user('cy')] }) }),
    });
    await fileIssue({
      repositoryId: 'repo-1',
      title: 'x',
      body: '',
      labels: [],
      assignees: [user('cy')],
      milestone: null,
    });
    expect(issueLocalStore.getState().overrides).toEqual({});
  });

  it('keeps a comment here with a local id when the comment endpoint is missing', async () => {
    vi.useFakeTimers({ now: new Date('2026-05-01T12:00:00Z'), toFake: ['Date'] });
    stubApi({ 'POST /issues/issue-1/comments': () => apiFailure(404, 'NOT_FOUND', 'No route') });
    const posted = await postIssueComment('issue-1', 'Local words');
    vi.useRealTimers();
    const time = Date.parse('2026-05-01T12:00:00Z');
    expect(posted).toMatchObject({
      id: `issue-1-local-${time.toString(36)}`,
      issue_id: 'issue-1',
      author: { login: 'me' },
      body: 'Local words',
      created_at: '2026-05-01T12:00:00.000Z',
    });
    expect(localCommentsOf(issueLocalStore.getState().comments, 'issue-1')).toEqual([posted]);
  });

  it('refuses to comment while nobody is signed in, sending nothing', async () => {
    authStore.setState({ user: null });
    const seen = stubApi({});
    await expect(postIssueComment('issue-1', 'x')).rejects.toThrow('Sign in to comment.');
    expect(seen).toEqual([]);
  });
});
