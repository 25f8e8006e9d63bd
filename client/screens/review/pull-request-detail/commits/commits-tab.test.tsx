import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Commit } from '@vantor/contract';
import { stubApi } from '../../../../test/api-stub';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { pullRequest as makePullRequest } from '../../../../test/pull-request-fixtures';
import { renderScreen } from '../../../../test/render-with-toasts';
import { CommitsTab } from './commits-tab';

const item = makePullRequest({ source_branch: 'feat/retry', target_branch: 'main' });

let serial = 0;
function commit(message: string, changes: Partial<Commit> = {}): Commit {
  serial += 1;
  const sha = String(serial).repeat(40).slice(0, 40);
  return {
    id: `30000000-0000-4000-8000-${String(serial).padStart(12, '0')}`,
    repository_id: item.repository_id,
    sha,
    short_sha: sha.slice(0, 7),
    message,
    author_name: 'Ada Lovelace',
    author_login: 'ada',
    author_avatar_url: '',
    authored_at: '2025-03-01T10:00:00Z',
    additions: 12,
    deletions: 3,
    files_changed: 1,
    parents: ['p'.repeat(40)],
    ...changes,
  };
}

function renderCommits(commits: Commit[]) {
  stubApi({ [`GET /pull-requests/${item.id}/commits`]: () => ({ status: 200, body: commits }) });
  renderScreen(<CommitsTab pullRequest={item} />);
}

const rowOf = (subject: string) =>
  screen.getByText(subject, { selector: 'p' }).closest('li') as HTMLElement;

describe('CommitsTab', () => {
  beforeEach(installDomStandIns);
  afterEach(() => vi.unstubAllGlobals());

  it('lists the newest commit first under the count and the branches', async () => {
    renderCommits([
      commit('Oldest', { authored_at: '2025-03-01T08:00:00Z' }),
      commit('Newest', { authored_at: '2025-03-01T12:00:00Z' }),
      commit('Middle', { authored_at: '2025-03-01T10:00:00Z' }),
    ]);
    const list = await screen.findByRole('list', { name: 'Commits' });
    expect(
      within(list)
        .getAllByRole('listitem')
        .map((row) => row.querySelector('p')?.textContent),
    ).toEqual(['Newest', 'Middle', 'Oldest']);
    expect(screen.getByRole('heading', { name: '3 commits' })).toBeInTheDocument();
    expect(screen.getByText('feat/retry → main')).toBeInTheDocument();
  });

  it.each([
    { message: 'One line only', parents: 1, toggle: false, merge: false },
    { message: 'Subject\n\nWhy it changed.', parents: 1, toggle: true, merge: false },
    { message: 'Subject   \n   \n', parents: 1, toggle: false, merge: false },
    { message: "Merge branch 'main'", parents: 2, toggle: false, merge: true },
  ])('$message with $parents parent(s): toggle $toggle, merge $merge', async (row) => {
    const parents = Array.from({ length: row.parents }, (_, index) => String(index).repeat(40));
    renderCommits([commit(row.message, { parents })]);
    await screen.findByRole('list', { name: 'Commits' });
    const toggle = screen.queryByRole('button', { name: 'Show the full commit message' });
    expect(toggle !== null).toBe(row.toggle);
    expect(screen.queryByText('Merge') !== null).toBe(row.merge);
  });

  it('opens and closes one message, showing its body as written', async () => {
    const user = userEvent.setup();
    renderCommits([
      commit('Handle 429s\n\nThe gateway rate limits us.\n  Retries back off.'),
      commit('Log the order id\n\nFor the settlement test.'),
    ]);
    await screen.findByRole('list', { name: 'Commits' });
    const row = rowOf('Handle 429s');
    await user.click(within(row).getByRole('button', { name: 'Show the full commit message' }));

    const hide = within(row).getByRole('button', { name: 'Hide commit message' });
    expect(hide).toHaveAttribute('aria-expanded', 'true');
    expect(row.querySelector('pre')?.textContent).toBe(
      'The gateway rate limits us.\n  Retries back off.',
    );
    expect(rowOf('Log the order id').querySelector('pre')).toBeNull();

    await user.click(hide);
    expect(row.querySelector('pre')).toBeNull();
  });

  it('shows the figures and the sha with its copy button', async () => {
    renderCommits([commit('Count things', { files_changed: 1, additions: 1_204, deletions: 7 })]);
    await screen.findByRole('list', { name: 'Commits' });
    const row = rowOf('Count things');
    expect(row).toHaveTextContent('1 file');
    expect(within(row).getByText('+1,204')).toHaveClass('text-success');
    expect(within(row).getByText('−7')).toHaveClass('text-danger');
    expect(within(row).getByRole('button', { name: 'Copy commit sha' })).toBeInTheDocument();
  });

  it('says when nothing has been pushed', async () => {
    renderCommits([]);
    expect(await screen.findByText('No commits yet')).toBeInTheDocument();
    expect(
      screen.getByText('Nothing has been pushed to feat/retry since this pull request was opened.'),
    ).toBeInTheDocument();
  });
});
