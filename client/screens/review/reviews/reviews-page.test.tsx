import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { authStore } from '../../../core/session';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { LocationProbe } from '../../../test/location-probe';
import { pullRequest, reviewRequest, user } from '../../../test/pull-request-fixtures';
import { ReviewsPage } from './reviews-page';

const me = user('mara', 'Mara Quill');
const asked = (title: string, requestedAt: string) =>
  pullRequest({
    title,
    repository_id: 'r1',
    reviewers: [{ ...reviewRequest('mara', 'pending'), user: me, requested_at: requestedAt }],
  });

const page = (list: readonly unknown[]) => ({
  status: 200,
  body: { items: list, total: list.length, page: 1, has_more: false },
});

function stub(pullRequests: StubHandler, repositories: StubHandler = () => page([])) {
  return stubApi({ 'GET /pull-requests': pullRequests, 'GET /repositories': repositories });
}

function renderPage() {
  return renderWithProviders(
    <>
      <ReviewsPage />
      <LocationProbe />
    </>,
    { initialPath: '/reviews' },
  );
}

describe('ReviewsPage', () => {
  beforeEach(() => {
    installDomStandIns();
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(800);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(900);
    authStore.setState({ isAuthenticated: true, status: 'authenticated', user: me });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    authStore.setState({ isAuthenticated: false, status: 'idle', user: null } as never);
  });

  it('lists requests oldest first and opens the files tab from the card and its button', async () => {
    const seen = stub(
      () =>
        page([
          asked('Newer ask', '2025-03-02T10:00:00Z'),
          asked('Older ask', '2025-03-01T10:00:00Z'),
        ]),
      () => page([{ id: 'r1', name: 'atlas' }]),
    );
    renderPage();

    expect(screen.getByText('Loading your review queue')).toBeInTheDocument();
    const cards = await screen.findAllByRole('article');
    expect(cards.map((card) => card.getAttribute('aria-label'))).toEqual([
      expect.stringMatching(/ Older ask$/),
      expect.stringMatching(/ Newer ask$/),
    ]);
    expect(
      screen.getByText('Everything waiting on Mara Quill, oldest request first.'),
    ).toBeVisible();
    const first = cards[0]!;
    expect(within(first).getByText('atlas')).toBeVisible();
    const review = within(first).getByRole('button', { name: 'Review' });
    expect(review.className).toContain('bg-accent-solid');
    expect(screen.getAllByText('Nothing here right now.')).toHaveLength(2);
    expect(screen.getByText('No pull requests you reviewed have merged recently.')).toBeVisible();
    expect(seen.map((request) => request.path)).toContain('/pull-requests?per_page=100');

    await userEvent.click(review);
    expect(screen.getByRole('status', { name: 'Address' })).toHaveTextContent(
      /^\/pull-requests\/[^/?]+\?tab=files$/,
    );
    const link = within(first).getByRole('link', { name: /Older ask/ });
    expect(link.getAttribute('href')).toMatch(/\?tab=files$/);
  });

  it('shows the failure with its reason and loads again on Retry', async () => {
    let fail = true;
    stub(() =>
      fail
        ? apiFailure(503, 'UNAVAILABLE', 'The platform is resting.')
        : page([asked('Back again', '2025-03-01T10:00:00Z')]),
    );
    renderPage();

    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Your review queue could not be loaded');
    expect(alert).toHaveTextContent('The platform is resting.');
    fail = false;
    await userEvent.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('article', { name: /Back again/ })).toBeVisible();
  });

  it('keeps the queues when a refresh fails, with the failure and Retry above them', async () => {
    let fail = false;
    stub(() =>
      fail
        ? apiFailure(503, 'UNAVAILABLE', 'The platform is resting.')
        : page([asked('Still here', '2025-03-01T10:00:00Z')]),
    );
    const { queryClient } = renderPage();
    expect(await screen.findByRole('article', { name: /Still here/ })).toBeVisible();

    fail = true;
    await act(() => queryClient.refetchQueries());
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Your review queue could not be refreshed');
    expect(alert).toHaveTextContent('The platform is resting.');
    expect(screen.getByRole('article', { name: /Still here/ })).toBeVisible();
    expect(screen.queryByText('Your review queue could not be loaded')).toBeNull();

    fail = false;
    await userEvent.click(within(alert).getByRole('button', { name: 'Retry' }));
    await waitFor(() => expect(screen.queryByRole('alert')).toBeNull());
    expect(screen.getByRole('article', { name: /Still here/ })).toBeVisible();
  });

  it('names repositories unknown when their list fails, and says when nothing is assigned', async () => {
    stub(
      () => page([asked('Lonely ask', '2025-03-01T10:00:00Z')]),
      () => apiFailure(500, 'INTERNAL_ERROR', 'Broken'),
    );
    const { unmount } = renderPage();
    const card = await screen.findByRole('article', { name: /Lonely ask/ });
    expect(within(card).getByText('Unknown repository')).toBeVisible();
    unmount();

    stub(() => page([pullRequest({ reviewers: [reviewRequest('ada', 'pending')] })]));
    renderPage();
    expect(await screen.findByText('No reviews are assigned to you')).toBeVisible();
    expect(screen.getByRole('link', { name: 'Browse pull requests' })).toHaveAttribute(
      'href',
      '/pull-requests',
    );
  });
});
