import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { branchesQuery, repositoriesQuery } from '../../core/query';
import type { Branch, Repository } from '@vantor/contract';
import { authStore } from '../../core/session';
import { workspaceStore } from '../../core/workspace';
import { createTestQueryClient, renderWithProviders } from '../../test/render-with-providers';
import { RepositoryTree } from './repository-tree';

const repository = {
  id: 'r-1',
  project_id: 'p-1',
  name: 'orbisco',
  full_name: 'brindlecove/orbisco',
  default_branch: 'main',
  clone_url: 'https://git.example/brindlecove/orbisco.git',
} as Repository;

const branches = ['b1', 'b2', 'main', 'b4', 'b5', 'b6', 'b7', 'b8', 'b9', 'b10'].map(
  (name) =>
    ({
      id: `id-${name}`,
      repository_id: 'r-1',
      name,
      protected: name === 'main',
      ahead: 0,
      behind: 0,
      status: 'clean',
    }) as Branch,
);

/** A branch row's name begins with the branch; what follows is its state. */
const branchRow = (name: string) => new RegExp(`^${name}(?!\\d)`);

function Location() {
  const location = useLocation();
  return <output aria-label="Location">{location.pathname + location.search}</output>;
}

function renderTree() {
  const queryClient = createTestQueryClient();
  queryClient.setQueryData(repositoriesQuery('p-1').queryKey, [repository]);
  queryClient.setQueryData(branchesQuery('r-1').queryKey, branches);
  return renderWithProviders(
    <>
      <RepositoryTree />
      <Location />
    </>,
    { queryClient },
  );
}

describe('RepositoryTree', () => {
  beforeEach(() => {
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({
      status: 'ready',
      organizationId: 'o-1',
      projectId: 'p-1',
      repositoryId: 'r-1',
      branch: 'main',
    });
  });

  afterEach(() => {
    authStore.setState(authStore.getInitialState(), true);
    workspaceStore.setState(workspaceStore.getInitialState(), true);
  });

  it('asks for a project when the workspace has none', () => {
    workspaceStore.setState({ status: 'empty', projectId: null, repositoryId: null });
    renderTree();
    expect(screen.getByText(/No project yet\./)).toBeVisible();
    expect(screen.getByRole('link', { name: 'Create one' })).toHaveAttribute('href', '/projects');
  });

  it('waits for the workspace before it lists anything', () => {
    workspaceStore.setState({ status: 'resolving' });
    renderTree();
    expect(screen.queryByRole('button', { name: 'orbisco' })).toBeNull();
  });

  it('lists six of ten branches, default first, until the rest are asked for', async () => {
    renderTree();
    const tree = screen.getByRole('region', { name: 'Repositories' });
    expect(within(tree).getByRole('button', { name: 'orbisco' })).toHaveAttribute(
      'aria-expanded',
      'true',
    );
    const rows = () => within(tree).getAllByRole('button', { name: /^(main|b\d+)/ });
    expect(rows()).toHaveLength(6);
    expect(rows()[0]).toHaveAccessibleName(/^main/);
    expect(rows()[0]).toHaveAttribute('aria-current', 'true');

    await userEvent.click(within(tree).getByRole('button', { name: 'more… (4)' }));
    expect(rows()).toHaveLength(10);
    await userEvent.click(within(tree).getByRole('button', { name: 'Show less' }));
    expect(rows()).toHaveLength(6);
  });

  it('opens a chosen branch and remembers the choice', async () => {
    renderTree();
    await userEvent.click(screen.getByRole('button', { name: branchRow('b4') }));

    expect(screen.getByRole('status', { name: 'Location' })).toHaveTextContent(
      '/repositories/r-1?branch=b4',
    );
    const state = workspaceStore.getState();
    expect(state.branch).toBe('b4');
    expect(state.recentRepos[0]).toMatchObject({ id: 'r-1', fullName: 'brindlecove/orbisco' });
    expect(screen.getByRole('button', { name: branchRow('b4') })).toHaveAttribute(
      'aria-current',
      'true',
    );
    expect(screen.getByRole('button', { name: branchRow('main') })).not.toHaveAttribute(
      'aria-current',
    );
  });

  it('leaves a repository that is not selected folded, without asking for its branches', () => {
    workspaceStore.setState({ repositoryId: 'r-other' });
    const { queryClient } = renderTree();
    expect(screen.getByRole('button', { name: 'orbisco' })).toHaveAttribute(
      'aria-expanded',
      'false',
    );
    expect(queryClient.getQueryState(branchesQuery('r-1').queryKey)?.fetchStatus).toBe('idle');
    expect(screen.queryByRole('button', { name: branchRow('main') })).toBeNull();
  });
});
