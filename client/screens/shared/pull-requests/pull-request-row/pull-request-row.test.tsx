import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { PullRequest } from '@vantor/contract';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../../test/render-with-providers';
import { pullRequest, reviewRequest } from '../../../../test/pull-request-fixtures';
import { PullRequestRow } from './pull-request-row';
import type { PullRequestRowActions } from './row-menu';

function renderRow(changes: Partial<PullRequest>, pendingId: string | null = null) {
  const actions: PullRequestRowActions = {
    pendingId,
    onCopyLink: vi.fn(),
    onCopyBranch: vi.fn(),
    onSetStatus: vi.fn(),
  };
  const item = pullRequest(changes);
  renderWithProviders(<PullRequestRow pullRequest={item} actions={actions} />);
  return { actions, item };
}

async function menuEntries(number: number) {
  await userEvent
    .setup()
    .click(screen.getByRole('button', { name: `Actions for pull request #${number}` }));
  return within(await screen.findByRole('menu'))
    .getAllByRole('menuitem')
    .map((item) => item.textContent);
}

describe('PullRequestRow', () => {
  beforeEach(installDomStandIns);

  it.each([
    ['open', true, true],
    ['draft', true, false],
    ['open', false, false],
  ] as const)('status %s with draft %s shows the Draft tag: %s', (status, draft, shown) => {
    renderRow({ status, draft });
    expect(screen.queryByText('Draft', { selector: 'span.truncate' }) !== null).toBe(shown);
  });

  it.each([
    ['merged', ['Copy link', 'Copy source branch']],
    ['closed', ['Copy link', 'Copy source branch', 'Reopen pull request']],
    ['draft', ['Copy link', 'Copy source branch', 'Mark ready for review', 'Close pull request']],
    ['approved', ['Copy link', 'Copy source branch', 'Convert to draft', 'Close pull request']],
  ] as const)('offers the %s menu', async (status, entries) => {
    const { item } = renderRow({ status });
    expect(await menuEntries(item.number)).toEqual(entries);
  });

  it('hands the chosen status to its actions', async () => {
    const { actions, item } = renderRow({ status: 'closed' });
    await menuEntries(item.number);
    await userEvent.setup().click(screen.getByRole('menuitem', { name: 'Reopen pull request' }));
    expect(actions.onSetStatus).toHaveBeenCalledWith(item, 'open');
  });

  it('disables the menu while its status change runs', () => {
    const item = pullRequest();
    const actions = {
      pendingId: item.id,
      onCopyLink: vi.fn(),
      onCopyBranch: vi.fn(),
      onSetStatus: vi.fn(),
    };
    renderWithProviders(<PullRequestRow pullRequest={item} actions={actions} />);
    expect(
      screen.getByRole('button', { name: `Actions for pull request #${item.number}` }),
    ).toBeDisabled();
  });

  it('shows three reviewers and counts the rest', () => {
    renderRow({
      reviewers: ['a', 'b', 'c', 'd', 'e'].map((login) => reviewRequest(login, 'pending')),
    });
    expect(screen.getAllByRole('img', { name: /^[a-e]$/ })).toHaveLength(3);
    expect(screen.getByText('+2')).toBeInTheDocument();
  });

  it.each([
    [{ total: 0, success: 0, failure: 0, pending: 0 }, null],
    [{ total: 3, success: 1, failure: 1, pending: 1 }, '1 check failing of 3'],
    [{ total: 3, success: 1, failure: 0, pending: 2 }, '2 checks still running'],
    [{ total: 1, success: 1, failure: 0, pending: 0 }, 'All 1 check passing'],
  ])('shows checks %o as %s', (summary, name) => {
    renderRow({ checks_summary: { ...summary, status: 'queued' } });
    const indicator = screen.queryByRole('img', { name: /check/ });
    if (name === null) expect(indicator).toBeNull();
    else expect(indicator).toHaveAccessibleName(name);
  });
});
