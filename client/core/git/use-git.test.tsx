import { QueryClientProvider, type QueryClient } from '@tanstack/react-query';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { HostRejection, installFakeGitHost } from '../../test/fake-git-host';
import { createTestQueryClient } from '../../test/render-with-providers';
import { DesktopUnavailableError } from '../bridge';
import { useGitProgress } from './git-progress';
import { useGitClone, useGitFetchAt, useGitStage } from './use-git-mutations';
import { useGitFileDiff, useGitLog, useGitStatus } from './use-git-queries';

let host: ReturnType<typeof installFakeGitHost> | undefined;
afterEach(() => host?.remove());

function renderWithClient<T>(hook: () => T, queryClient: QueryClient = createTestQueryClient()) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={queryClient}>{children}</QueryClientProvider>
  );
  return { queryClient, ...renderHook(hook, { wrapper }) };
}

const emptyLog = () => ({ commits: [] });
const diff = (args: Record<string, unknown>) => ({
  path: args.file,
  previous_path: null,
  status: 'modified',
  language: 'typescript',
  binary: false,
  additions: args.staged ? 1 : 2,
  deletions: 0,
  hunks: [],
  truncated: false,
});

describe('git queries', () => {
  it('stay idle outside the host, with neither a request nor an error', () => {
    const { result } = renderWithClient(() => ({
      status: useGitStatus('/r'),
      log: useGitLog('/r'),
    }));
    expect(result.current.status.fetchStatus).toBe('idle');
    expect(result.current.status.error).toBeNull();
    expect(result.current.log.fetchStatus).toBe('idle');
  });

  it('stay idle inside the host until a working copy is known', () => {
    host = installFakeGitHost({ git_status: () => ({ repository_path: '/r', branch: 'main' }) });
    const { result } = renderWithClient(() => useGitStatus(null));
    expect(result.current.fetchStatus).toBe('idle');
    expect(host.gitCalls()).toEqual([]);
  });

  it('cache HEAD and a named branch apart, and a mutation on the path refreshes both', async () => {
    host = installFakeGitHost({ git_log: emptyLog, git_stage: () => ({}) });
    const { result, queryClient } = renderWithClient(() => ({
      head: useGitLog('/r'),
      main: useGitLog('/r', { branch: 'main' }),
      other: useGitLog('/elsewhere'),
      stage: useGitStage('/r'),
    }));
    await waitFor(() => expect(result.current.main.isSuccess).toBe(true));
    await waitFor(() => expect(result.current.head.isSuccess).toBe(true));
    expect(
      queryClient.getQueryCache().find({ queryKey: ['git', '/r', 'log', 'HEAD', 300] }),
    ).toBeDefined();
    expect(
      queryClient.getQueryCache().find({ queryKey: ['git', '/r', 'log', 'main', 300] }),
    ).toBeDefined();
    const logCalls = () => host!.gitCalls().filter(([command]) => command === 'git_log');
    expect(logCalls()).toHaveLength(3);

    await act(() => result.current.stage.mutateAsync(['a.ts']));
    await waitFor(() => expect(logCalls()).toHaveLength(5));
    expect(
      logCalls()
        .slice(3)
        .map(([, args]) => args.path),
    ).toEqual(['/r', '/r']);
  });

  it('keep the staged and the working-tree diff of one file as two entries', async () => {
    host = installFakeGitHost({ git_diff_file: diff });
    const { result } = renderWithClient(() => ({
      worktree: useGitFileDiff('/r', 'a.ts'),
      staged: useGitFileDiff('/r', 'a.ts', { staged: true }),
    }));
    await waitFor(() => expect(result.current.staged.data?.additions).toBe(1));
    await waitFor(() => expect(result.current.worktree.data?.additions).toBe(2));
  });

  it('use nothing of a malformed answer', async () => {
    host = installFakeGitHost({
      git_status: () => ({ repository_path: '/r', branch: 'main', ahead: -1 }),
    });
    const { result } = renderWithClient(() => useGitStatus('/r'));
    await waitFor(() => expect(result.current.isError).toBe(true));
    expect(result.current.data).toBeUndefined();
    expect(result.current.error).toMatchObject({ code: 'GIT_BAD_RESPONSE' });
  });
});

describe('git mutations', () => {
  it('reject outside the host without sending anything', async () => {
    const { result } = renderWithClient(() => ({
      stage: useGitStage('/r'),
      fetchAt: useGitFetchAt(),
    }));
    await expect(result.current.stage.mutateAsync(['a'])).rejects.toBeInstanceOf(
      DesktopUnavailableError,
    );
    await expect(result.current.fetchAt.mutateAsync({ path: '/r' })).rejects.toBeInstanceOf(
      DesktopUnavailableError,
    );
  });

  it('reject without a working copy and send nothing', async () => {
    host = installFakeGitHost({ git_stage: () => ({}) });
    const { result } = renderWithClient(() => useGitStage(null));
    await expect(result.current.mutateAsync(['a'])).rejects.toMatchObject({
      code: 'GIT_NO_WORKING_COPY',
    });
    expect(host.gitCalls()).toEqual([]);
  });

  it('fetch at a path per call and refresh only that working copy', async () => {
    host = installFakeGitHost({
      git_fetch: () => ({ behind: 2 }),
      git_status: (args) => ({ repository_path: args.path, branch: 'main' }),
    });
    const { result } = renderWithClient(() => ({
      fetchAt: useGitFetchAt(),
      one: useGitStatus('/one'),
      two: useGitStatus('/two'),
    }));
    await waitFor(() => expect(result.current.two.isSuccess).toBe(true));
    await waitFor(() => expect(result.current.one.isSuccess).toBe(true));
    const answer = await act(() =>
      result.current.fetchAt.mutateAsync({ path: '/two', remote: 'origin' }),
    );
    expect(answer).toEqual({ ahead: 0, behind: 2, message: '' });
    const statusReads = host.gitCalls().filter(([command]) => command === 'git_status');
    expect(statusReads.map(([, args]) => args.path).sort()).toEqual(['/one', '/two', '/two']);
  });

  it('clone refreshes every working copy only when it succeeds', async () => {
    let fail = true;
    host = installFakeGitHost({
      git_clone: () =>
        fail
          ? new HostRejection({ code: 'GIT_ERROR', message: 'destination path already exists' })
          : { path: '/src/orbisco' },
      git_status: () => ({ repository_path: '/r', branch: 'main' }),
    });
    const { result } = renderWithClient(() => ({
      clone: useGitClone(),
      status: useGitStatus('/r'),
    }));
    await waitFor(() => expect(result.current.status.isSuccess).toBe(true));
    const statusReads = () => host!.gitCalls().filter(([command]) => command === 'git_status');
    await expect(
      act(() => result.current.clone.mutateAsync({ url: 'u', destination: '/src/orbisco' })),
    ).rejects.toEqual({ code: 'GIT_ERROR', message: 'destination path already exists' });
    expect(statusReads()).toHaveLength(1);
    fail = false;
    await act(() => result.current.clone.mutateAsync({ url: 'u', destination: '/src/orbisco' }));
    expect(statusReads()).toHaveLength(2);
  });
});

describe('useGitProgress', () => {
  it('keeps the latest report while active and forgets it when inactive', async () => {
    host = installFakeGitHost();
    const { result, rerender, unmount } = renderHook(({ active }) => useGitProgress(active), {
      initialProps: { active: false },
    });
    expect(host.listenerCount()).toBe(0);
    rerender({ active: true });
    await waitFor(() => expect(host!.listenerCount()).toBe(1));
    act(() => host!.emitProgress({ operation: 'Receiving objects', progress: 0.25 }));
    act(() => host!.emitProgress({ operation: 'Resolving deltas', progress: 80, message: '8/10' }));
    expect(result.current).toEqual({ operation: 'Resolving deltas', percent: 80, message: '8/10' });
    rerender({ active: false });
    expect(result.current).toBeNull();
    expect(host.listenerCount()).toBe(0);
    rerender({ active: true });
    expect(result.current).toBeNull();
    await waitFor(() => expect(host!.listenerCount()).toBe(1));
    unmount();
    expect(host.listenerCount()).toBe(0);
  });

  it('releases a listener that the host confirms only after unmounting', async () => {
    host = installFakeGitHost();
    const { unmount } = renderHook(() => useGitProgress(true));
    unmount();
    await waitFor(() =>
      expect(host!.invoke).toHaveBeenCalledWith('plugin:event|unlisten', expect.anything()),
    );
    expect(host.listenerCount()).toBe(0);
  });
});
