import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { authStore } from '../../../core/session';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { NewRepositoryDialog } from './new-repository-dialog';
import { isValidNewRepositoryUrl, isValidRepositoryName } from './new-repository-rules';

describe('new repository rules', () => {
  it.each([
    ['payment-service', true],
    ['  api.v2_beta  ', true],
    ['a'.repeat(64), true],
    ['a'.repeat(65), false],
    ['team/api', false],
    ['my repo', false],
    ['   ', false],
  ])('name %j is valid: %s', (name, valid) => {
    expect(isValidRepositoryName(name)).toBe(valid);
  });

  it.each([
    ['', true],
    ['  ', true],
    ['https://github.com/o/r.git', true],
    ['git@github.com:o/r.git', true],
    ['ssh://git@host/o/r', true],
    ['ftp://host/o/r', false],
    ['github.com/o/r', false],
  ])('address %j is valid: %s', (url, valid) => {
    expect(isValidNewRepositoryUrl(url)).toBe(valid);
  });
});

function renderDialog() {
  const onOpenChange = vi.fn();
  renderWithProviders(
    <Routes>
      <Route path="/" element={<NewRepositoryDialog open onOpenChange={onOpenChange} />} />
      <Route path="/repositories/:id" element={<p>Repository screen</p>} />
    </Routes>,
  );
  return { onOpenChange, dialog: screen.getByRole('dialog', { name: 'New repository' }) };
}

describe('NewRepositoryDialog', { timeout: 30_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    localStorage.clear();
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({
      status: 'ready',
      organizationId: 'o1',
      projectId: 'p1',
      recentRepos: [],
    });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    authStore.setState({ isAuthenticated: false, status: 'idle' } as never);
    workspaceStore.setState({ organizationId: null, projectId: null });
  });

  it('cannot submit without a current project and says so', async () => {
    workspaceStore.setState({ projectId: null });
    const seen = stubApi({});
    const { dialog } = renderDialog();
    expect(within(dialog).getByText('No project selected')).toBeInTheDocument();
    await userEvent.type(within(dialog).getByRole('textbox', { name: 'Name' }), 'api{Enter}');
    expect(within(dialog).getByRole('button', { name: 'Create repository' })).toBeDisabled();
    expect(seen).toEqual([]);
  });

  it('keeps its input after a failure and succeeds on Retry, then opens the repository', async () => {
    let fail = true;
    const seen = stubApi({
      'POST /repositories': () =>
        fail
          ? apiFailure(403, 'FORBIDDEN', 'You cannot add repositories to Orbisco.')
          : {
              status: 201,
              body: { id: 'r7', name: 'api', full_name: 'brindlecove/api', project_id: 'p1' },
            },
    });
    const { dialog, onOpenChange } = renderDialog();
    await userEvent.type(within(dialog).getByRole('textbox', { name: 'Name' }), '  api ');
    await userEvent.click(within(dialog).getByRole('switch', { name: /Private repository/ }));
    await userEvent.click(within(dialog).getByRole('button', { name: 'Create repository' }));
    const alert = await within(dialog).findByRole('alert');
    expect(alert).toHaveTextContent('Could not create the repository');
    expect(alert).toHaveTextContent('You cannot add repositories to Orbisco.');
    expect(within(dialog).getByRole('textbox', { name: 'Name' })).toHaveValue('  api ');

    fail = false;
    await userEvent.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByText('Repository screen')).toBeInTheDocument();
    expect(onOpenChange).toHaveBeenCalledWith(false);
    expect(seen.map((request) => request.body)).toEqual([
      { project_id: 'p1', name: 'api', clone_url: '', private: false },
      { project_id: 'p1', name: 'api', clone_url: '', private: false },
    ]);
    await waitFor(() => expect(workspaceStore.getState().repositoryId).toBe('r7'));
    expect(workspaceStore.getState().recentRepos[0]).toMatchObject({
      id: 'r7',
      fullName: 'brindlecove/api',
    });
  });
});
