import { renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Repository } from '@vantor/contract';
import { useVisitRepository } from './visit-repository';
import { workspaceStore } from './workspace-store';

const orbisco = { id: 'r1', name: 'orbisco', full_name: 'acme/orbisco', project_id: 'p1' };

afterEach(() => {
  vi.useRealTimers();
  workspaceStore.setState(workspaceStore.getInitialState(), true);
});

describe('useVisitRepository', () => {
  it('counts the visit once the record is known, and a refetch of it as no new visit', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-01-01T10:00:00Z'));
    const { rerender } = renderHook(
      ({ repository }: { repository: typeof orbisco | undefined }) =>
        useVisitRepository(repository),
      { initialProps: { repository: undefined as typeof orbisco | undefined } },
    );
    expect(workspaceStore.getState().recentRepos).toEqual([]);

    rerender({ repository: orbisco });
    const [visit] = workspaceStore.getState().recentRepos;
    expect(visit).toMatchObject({ id: 'r1', name: 'orbisco', fullName: 'acme/orbisco' });
    expect(workspaceStore.getState()).toMatchObject({ repositoryId: 'r1', projectId: 'p1' });

    vi.setSystemTime(new Date('2026-01-01T10:05:00Z'));
    rerender({ repository: { ...orbisco } });
    expect(workspaceStore.getState().recentRepos).toEqual([visit]);
  });

  it('leaves the workspace alone for a record without its project', () => {
    const partial = { ...orbisco, project_id: '' } as Repository;
    renderHook(() => useVisitRepository(partial));
    expect(workspaceStore.getState().recentRepos).toEqual([]);
  });
});
