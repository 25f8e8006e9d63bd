import { QueryClientProvider } from '@tanstack/react-query';
import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { queryKeys } from '../query/query-keys';
import { authStore } from '../session/auth-session';
import { apiFailure, stubApi, type StubAnswer } from '../../test/api-stub';
import { createTestQueryClient } from '../../test/render-with-providers';
import { resolveRetryDelay, WorkspaceResolver } from './workspace-resolver';
import { workspaceStore } from './workspace-store';
import { INITIAL_SLUGS, NO_IDS } from './workspace-selection';

const page = (items: unknown[]): StubAnswer => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});

const world = {
  'GET /organizations': () => page([{ id: 'o1', slug: 'brindlecove-org', name: 'Brindlecove' }]),
  'GET /projects': () => page([{ id: 'p1', slug: 'orbisco', organization_id: 'o1' }]),
  'GET /repositories': () => page([{ id: 'r1', name: 'orbisco', default_branch: 'main' }]),
  'GET /repositories/r1/branches': () => page([{ name: 'dev' }, { name: 'main' }]),
};

function mountResolver() {
  const queryClient = createTestQueryClient();
  const view = render(
    <QueryClientProvider client={queryClient}>
      <WorkspaceResolver />
    </QueryClientProvider>,
  );
  return { queryClient, ...view };
}

const status = () => workspaceStore.getState().status;
const signIn = () => act(() => authStore.setState({ isAuthenticated: true }));
const settle = () => act(() => vi.advanceTimersByTimeAsync(0));

beforeEach(() => {
  vi.useFakeTimers();
  authStore.setState({ isAuthenticated: false, status: 'idle' });
  workspaceStore.setState({
    ...NO_IDS,
    preferred: NO_IDS,
    preferredSlugs: INITIAL_SLUGS,
    status: 'unresolved',
  });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('WorkspaceResolver', () => {
  it('resolves once signed in, reading through the cache', async () => {
    const requests = stubApi(world);
    const { queryClient } = mountResolver();
    await settle();
    expect(requests).toHaveLength(0);

    signIn();
    await settle();
    expect(workspaceStore.getState()).toMatchObject({
      organizationId: 'o1',
      projectId: 'p1',
      repositoryId: 'r1',
      branch: 'main',
      preferredSlugs: {
        organization: 'brindlecove-org',
        project: 'orbisco',
        repository: 'orbisco',
      },
      status: 'ready',
    });
    expect(requests.map((request) => request.path)).toEqual([
      '/organizations?per_page=50',
      '/projects?organization_id=o1&per_page=50',
      '/repositories?project_id=p1&per_page=50',
      '/repositories/r1/branches?per_page=100',
    ]);
    expect(queryClient.getQueryData(queryKeys.organizations.list({ per_page: 50 }))).toHaveLength(
      1,
    );
  });

  it('waits 2 s, 4 s and 8 s after three failures, and starts again from 2 s after a success', async () => {
    let failing = true;
    const requests = stubApi({
      ...world,
      'GET /organizations': () =>
        failing ? apiFailure(503, 'UNAVAILABLE', 'Down') : world['GET /organizations'](),
    });
    const attempts = () => requests.filter((request) => request.path.startsWith('/organizations'));
    const { queryClient } = mountResolver();
    signIn();
    await settle();
    expect(status()).toBe('failed');

    for (const wait of [2_000, 4_000, 8_000]) {
      await act(() => vi.advanceTimersByTimeAsync(wait - 1));
      const before = attempts().length;
      await act(() => vi.advanceTimersByTimeAsync(1));
      expect(attempts()).toHaveLength(before + 1);
    }
    expect(status()).toBe('failed');

    failing = false;
    await act(() => vi.advanceTimersByTimeAsync(16_000));
    expect(status()).toBe('ready');

    failing = true;
    queryClient.clear();
    act(() => workspaceStore.getState().selectOrganization('o1'));
    await settle();
    expect(status()).toBe('failed');
    await act(() => vi.advanceTimersByTimeAsync(1_999));
    expect(attempts()).toHaveLength(6);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(attempts()).toHaveLength(7);
  });

  it('caps the wait at 30 s', () => {
    expect([0, 1, 2, 3, 4, 5, 9].map(resolveRetryDelay)).toEqual([
      2_000, 4_000, 8_000, 16_000, 30_000, 30_000, 30_000,
    ]);
  });

  it('cancels the pending retry when it is removed', async () => {
    const requests = stubApi({ 'GET /organizations': () => apiFailure(500, 'INTERNAL', 'x') });
    const { unmount } = mountResolver();
    signIn();
    await settle();
    unmount();
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(requests).toHaveLength(1);
    expect(status()).toBe('failed');
  });

  it('forgets the resolution on sign-out, and drops an answer that arrives after it', async () => {
    let answer: (value: StubAnswer) => void = () => undefined;
    stubApi({
      ...world,
      'GET /organizations': () => new Promise<StubAnswer>((resolve) => (answer = resolve)),
    });
    mountResolver();
    signIn();
    await settle();
    expect(status()).toBe('resolving');

    act(() => authStore.setState({ isAuthenticated: false }));
    answer(world['GET /organizations']());
    await settle();
    expect(workspaceStore.getState()).toMatchObject({ ...NO_IDS, status: 'unresolved' });
  });

  it('is empty for a server without organizations', async () => {
    stubApi({ 'GET /organizations': () => page([]) });
    mountResolver();
    signIn();
    await settle();
    expect(workspaceStore.getState()).toMatchObject({ ...NO_IDS, status: 'empty' });
  });
});
