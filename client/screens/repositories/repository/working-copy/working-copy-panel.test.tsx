import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { fileDiff, hunk } from '../../../../test/diff-fixtures';
import { HostRejection, installFakeGitHost } from '../../../../test/fake-git-host';
import { renderScreen } from '../../../../test/render-with-toasts';
import { repository } from '../../../../test/repository-fixtures';
import { WorkingCopyTab } from './working-copy-tab';

const PATH = '/home/ada/orbisco';
const toasts = () => screen.getByLabelText('Toasts');

function renderTab() {
  const record = repository({ local_path: PATH });
  return renderScreen(
    <WorkingCopyTab
      repository={record}
      localPath={{ path: PATH, overridden: false, set: vi.fn(), clear: vi.fn() }}
      desktop
    />,
  );
}

const twoStagedOneUntracked = {
  repository_path: PATH,
  branch: 'feature/x',
  upstream: null,
  staged: [
    { path: 'src/a.ts', status: 'modified' },
    { path: 'src/b.ts', status: 'added' },
  ],
  untracked: [{ path: 'notes.md', status: 'untracked' }],
};

describe('WorkingCopyPanel', { timeout: 30_000 }, () => {
  let host: ReturnType<typeof installFakeGitHost> | null = null;
  beforeEach(() => {
    installDomStandIns();
    // jsdom lays nothing out: give every scrolling list a viewport.
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(600);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(900);
  });
  afterEach(() => {
    host?.remove();
    host = null;
    vi.restoreAllMocks();
  });

  it('groups the files, counts them and sets the remote buttons for a branch without upstream', async () => {
    host = installFakeGitHost({ git_status: () => twoStagedOneUntracked });
    renderTab();

    const list = await screen.findByRole('list', { name: 'Changed files' });
    expect(within(list).getByRole('button', { name: /Staged changes/ })).toBeInTheDocument();
    expect(within(list).getByRole('button', { name: /Untracked/ })).toBeInTheDocument();
    expect(within(list).queryByRole('button', { name: /^Changes/ })).not.toBeInTheDocument();
    expect(screen.getByText('3 changes')).toBeInTheDocument();
    expect(screen.getByText('no upstream')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Push' })).toBeEnabled();
    expect(screen.getByRole('button', { name: 'Pull' })).toBeDisabled();
    expect(
      screen.getByRole('group', { name: 'This branch has no upstream to pull from' }),
    ).toBeInTheDocument();
    expect(screen.getByRole('radio', { name: 'Conflicts' })).toBeDisabled();
  });

  it('stages a file and publishes the branch, and says when a command fails', async () => {
    const user = userEvent.setup();
    host = installFakeGitHost({
      git_status: () => twoStagedOneUntracked,
      git_stage: () => new HostRejection({ code: 'GIT_FAILED', message: 'index.lock exists' }),
      git_push: () => ({ ahead: 0, behind: 0, message: '' }),
    });
    renderTab();

    await user.click(await screen.findByRole('button', { name: 'Stage notes.md' }));
    expect(
      await within(toasts()).findByText('Could not stage — index.lock exists'),
    ).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Push' }));
    expect(await within(toasts()).findByText('Pushed to origin')).toBeInTheDocument();
    expect(host.gitCalls()).toContainEqual([
      'git_push',
      expect.objectContaining({ branch: 'feature/x', set_upstream: true, force: false }),
    ]);
    expect(host.gitCalls()).toContainEqual([
      'git_stage',
      expect.objectContaining({ path: PATH, files: ['notes.md'] }),
    ]);
  });

  it('tells the counts after a fetch when git gave no summary', async () => {
    const user = userEvent.setup();
    host = installFakeGitHost({
      git_status: () => ({ ...twoStagedOneUntracked, upstream: 'origin/feature/x' }),
      git_fetch: () => ({ ahead: 1, behind: 4, message: '' }),
    });
    renderTab();

    await user.click(await screen.findByRole('button', { name: 'Fetch' }));
    expect(
      await within(toasts()).findByText('Fetched from origin — 4 behind · 1 ahead'),
    ).toBeInTheDocument();
  });

  it('lists the files before discarding them and clears the discarded selection', async () => {
    const user = userEvent.setup();
    let status: Record<string, unknown> = {
      repository_path: PATH,
      branch: 'main',
      unstaged: [
        { path: 'src/a.ts', status: 'modified' },
        { path: 'src/deep/b.ts', status: 'deleted' },
      ],
    };
    host = installFakeGitHost({
      git_status: () => status,
      git_diff_file: () =>
        fileDiff([hunk(1, 1, [' keep', '-old line', '+new line'])], { path: 'src/a.ts' }),
      git_reset: () => {
        status = { repository_path: PATH, branch: 'main' };
        return { ok: true };
      },
    });
    renderTab();

    await user.click(await screen.findByRole('button', { name: /^a\.ts/ }));
    const diff = await screen.findByRole('region', { name: 'Diff for src/a.ts' });
    expect(screen.getByText('working tree')).toBeInTheDocument();
    expect(diff).toHaveTextContent('new line');

    await user.click(screen.getByRole('button', { name: 'Discard all changes' }));
    const dialog = await screen.findByRole('dialog', { name: 'Discard 2 files?' });
    const listed = within(dialog).getByRole('list', { name: 'Files to discard' });
    expect(
      within(listed)
        .getAllByRole('listitem')
        .map((item) => item.textContent),
    ).toEqual(['src/a.ts', 'src/deep/b.ts']);
    await user.click(within(dialog).getByRole('button', { name: 'Discard changes' }));

    expect(await within(toasts()).findByText('Discarded 2 files')).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(await screen.findByText('Working copy is clean')).toBeInTheDocument();
    expect(screen.getByText('No file selected')).toBeInTheDocument();
    expect(host.gitCalls()).toContainEqual([
      'git_reset',
      expect.objectContaining({ files: ['src/a.ts', 'src/deep/b.ts'], mode: 'discard' }),
    ]);
  });

  it('keeps a failed discard in its dialog', async () => {
    const user = userEvent.setup();
    host = installFakeGitHost({
      git_status: () => twoStagedOneUntracked,
      git_reset: () => new HostRejection({ code: 'GIT_FAILED', message: 'permission denied' }),
    });
    renderTab();

    await user.click(await screen.findByRole('button', { name: 'Discard notes.md' }));
    const dialog = await screen.findByRole('dialog', { name: 'Discard 1 file?' });
    await user.click(within(dialog).getByRole('button', { name: 'Discard changes' }));
    expect(
      await within(toasts()).findByText('Could not discard — permission denied'),
    ).toBeInTheDocument();
    expect(within(dialog).getByText('permission denied')).toBeInTheDocument();
  });

  it('describes a binary file instead of drawing its lines', async () => {
    const user = userEvent.setup();
    host = installFakeGitHost({
      git_status: () => twoStagedOneUntracked,
      git_diff_file: () =>
        fileDiff([], { path: 'src/a.ts', binary: true, additions: 2048, deletions: 12 }),
    });
    renderTab();

    await user.click(await screen.findByRole('button', { name: /^a\.ts/ }));
    expect(
      await screen.findByText(
        'Binary file — 2048 bytes added, 12 removed. There is no textual diff to show.',
      ),
    ).toBeInTheDocument();
    expect(screen.getByText('staged')).toBeInTheDocument();
    expect(host.gitCalls()).toContainEqual([
      'git_diff_file',
      expect.objectContaining({ file: 'src/a.ts', staged: true }),
    ]);
  });

  it('goes to the conflicts and takes their side of one', async () => {
    const user = userEvent.setup();
    host = installFakeGitHost({
      git_status: () => ({
        repository_path: PATH,
        branch: 'main',
        operation: 'merge',
        conflicted: [{ path: 'src/app.ts', kind: 'both_modified', markers: 2 }],
      }),
      git_checkout: () => ({ ok: true }),
    });
    renderTab();

    expect(await screen.findByRole('radio', { name: 'Conflicts 1' })).toBeChecked();
    expect(
      screen.getByText(/Merge in progress — .*1 file still need a decision\./),
    ).toBeInTheDocument();
    expect(screen.getByText('src · 2 conflict regions')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Use theirs' }));
    expect(
      await within(toasts()).findByText('Kept their version — src/app.ts'),
    ).toBeInTheDocument();
    expect(host.gitCalls()).toContainEqual([
      'git_checkout',
      expect.objectContaining({ files: ['src/app.ts'], side: 'theirs', stage: true }),
    ]);
  });

  it('amends the last commit with its summary once amend is on, from the keyboard', async () => {
    const user = userEvent.setup();
    host = installFakeGitHost({
      git_status: () => ({ repository_path: PATH, branch: 'main' }),
      git_log: () => ({
        commits: [
          {
            sha: 'abc1234def',
            short_sha: 'abc1234',
            summary: 'feat: first try',
            author_name: 'Ada',
            authored_at: '2026-12-17T10:00:00Z',
          },
        ],
      }),
      git_commit: () => ({ sha: 'fed9876543210' }),
    });
    renderTab();

    const commit = await screen.findByRole('button', { name: 'Commit' });
    expect(commit).toBeDisabled();
    expect(
      screen.getByRole('group', {
        name: 'Stage at least one file, or switch on “Amend last commit”',
      }),
    ).toBeInTheDocument();
    expect(screen.getByText('Nothing staged')).toBeInTheDocument();

    await waitFor(() => expect(host?.gitCalls().some(([name]) => name === 'git_log')).toBe(true));
    await user.click(screen.getByRole('switch', { name: 'Amend last commit' }));
    const summary = screen.getByRole('textbox', { name: 'Commit summary' });
    expect(summary).toHaveValue('feat: first try');
    expect(screen.getByRole('button', { name: 'Amend commit' })).toBeEnabled();

    await user.click(screen.getByRole('button', { name: 'fix' }));
    expect(summary).toHaveValue('fix: first try');
    await user.type(screen.getByRole('textbox', { name: 'Commit description' }), '  Why.  ');
    await user.click(screen.getByRole('switch', { name: 'Add a sign-off line' }));
    await user.click(summary);
    await user.keyboard('{Control>}{Enter}{/Control}');

    expect(await within(toasts()).findByText('Commit amended — fed9876')).toBeInTheDocument();
    expect(host.gitCalls()).toContainEqual([
      'git_commit',
      expect.objectContaining({ message: 'fix: first try\n\nWhy.', amend: true, signoff: true }),
    ]);
    expect(summary).toHaveValue('');
    expect(screen.getByRole('switch', { name: 'Amend last commit' })).not.toBeChecked();
  });

  it('blocks the commit while a conflict is open and says so', async () => {
    host = installFakeGitHost({
      git_status: () => ({
        repository_path: PATH,
        branch: 'main',
        staged: [{ path: 'a.ts', status: 'modified' }],
        conflicted: [{ path: 'b.ts', kind: 'both_added' }],
      }),
      git_log: () => ({ commits: [] }),
    });
    renderTab();

    await userEvent.setup().click(await screen.findByRole('radio', { name: 'Changes' }));
    expect(screen.getByRole('button', { name: 'Commit' })).toBeDisabled();
    expect(
      screen.getByRole('group', { name: 'Resolve 1 conflicted file before committing' }),
    ).toBeInTheDocument();
    expect(screen.getByText('1 file staged')).toBeInTheDocument();
  });

  it('reports a failed commit and keeps the message', async () => {
    const user = userEvent.setup();
    host = installFakeGitHost({
      git_status: () => twoStagedOneUntracked,
      git_log: () => ({ commits: [] }),
      git_commit: () => new HostRejection({ code: 'GIT_FAILED', message: 'hook refused' }),
    });
    renderTab();

    await user.type(await screen.findByRole('textbox', { name: 'Commit summary' }), 'add x');
    await user.click(screen.getByRole('button', { name: 'Commit' }));
    expect(await within(toasts()).findByText('Commit failed — hook refused')).toBeInTheDocument();
    expect(screen.getByRole('textbox', { name: 'Commit summary' })).toHaveValue('add x');
  });
});
