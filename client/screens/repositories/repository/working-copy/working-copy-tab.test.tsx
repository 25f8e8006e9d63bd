import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { localPathStore, useLocalRepositoryPath } from '../../../../core/stores';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { HostRejection, installFakeGitHost } from '../../../../test/fake-git-host';
import { renderScreen } from '../../../../test/render-with-toasts';
import { REPOSITORY_ID, repository } from '../../../../test/repository-fixtures';
import { WorkingCopyTab } from './working-copy-tab';

const toasts = () => screen.getByLabelText('Toasts');

function Tab({ localPath = null }: { localPath?: string | null }) {
  const record = repository({ local_path: localPath });
  const path = useLocalRepositoryPath(record);
  return (
    <WorkingCopyTab
      repository={record}
      localPath={path}
      desktop={Boolean(window.__VANTOR_HOST__)}
    />
  );
}

describe('WorkingCopyTab', { timeout: 30_000 }, () => {
  let host: ReturnType<typeof installFakeGitHost> | null = null;
  beforeEach(() => installDomStandIns());
  afterEach(() => {
    host?.remove();
    host = null;
    localPathStore.clear(REPOSITORY_ID);
  });

  it('explains in a browser that the desktop app is needed and offers the clone command', () => {
    renderScreen(<Tab localPath="/src/orbisco" />);
    expect(screen.getByText('Desktop app required')).toBeInTheDocument();
    expect(
      screen.getByText('git clone https://github.com/brindlecove/orbisco.git'),
    ).toBeInTheDocument();
  });

  it('links a chosen folder on this device and reads its status', async () => {
    const user = userEvent.setup();
    host = installFakeGitHost({
      'plugin:dialog|open': () => '/home/ada/orbisco',
      git_status: () => ({
        repository_path: '/home/ada/orbisco',
        branch: 'feature/x',
        upstream: 'origin/feature/x',
        ahead: 2,
        behind: 0,
        unstaged: [{ path: 'a.ts', status: 'modified' }],
      }),
    });
    renderScreen(<Tab />);

    await user.click(screen.getByRole('button', { name: 'Choose folder…' }));
    expect(
      await within(toasts()).findByText('Working copy linked — /home/ada/orbisco'),
    ).toBeInTheDocument();
    expect(localPathStore.get(REPOSITORY_ID)).toBe('/home/ada/orbisco');
    expect(await screen.findByText('origin/feature/x')).toBeInTheDocument();
    expect(screen.getByText('1 change')).toBeInTheDocument();
    const picker = host.invoke.mock.calls.find(([command]) => command === 'plugin:dialog|open');
    expect(picker?.[1]).toMatchObject({ options: { title: 'Locate the orbisco working copy' } });
  });

  it('offers another folder, and no unlink for the server’s path, when the status cannot be read', async () => {
    host = installFakeGitHost({
      git_status: () =>
        new HostRejection({ code: 'GIT_NOT_A_REPOSITORY', message: 'Not a git repository' }),
    });
    renderScreen(<Tab localPath="/srv/gone" />);

    expect(await screen.findByText('Could not read this working copy')).toBeInTheDocument();
    expect(screen.getByText('Not a git repository')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Choose another folder…' })).toBeEnabled();
    expect(screen.getByRole('button', { name: 'Unlink' })).toBeDisabled();
    expect(screen.getByText('/srv/gone')).toBeInTheDocument();
  });
});
