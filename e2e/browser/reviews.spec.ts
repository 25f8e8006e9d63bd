import { expect, test } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 1000 } });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

test('sorts the requests into queues and opens one on its files tab', async ({ page }, info) => {
  await signInToShell(page, '/reviews');
  await expect(page.getByRole('heading', { level: 1, name: 'Reviews' })).toBeVisible();
  await expect(page.getByText(/^Everything waiting on .+, oldest request first\.$/)).toBeVisible();

  const figures = page.getByRole('list', { name: 'Review figures' });
  for (const label of [
    'Awaiting you',
    'Median time to first review',
    'Open review load',
    'Reviewed and landed',
  ]) {
    await expect(figures.getByText(label, { exact: true })).toBeVisible();
  }
  const queues = page.getByRole('list', { name: 'Review queues' });
  await expect(queues.getByRole('heading', { name: 'Requested from you' })).toBeVisible();
  await page.screenshot({ path: info.outputPath('reviews.png') });

  const card = queues.getByRole('article').first();
  await expect(card).toBeVisible();
  const name = (await card.getAttribute('aria-label')) ?? '';
  const title = name.replace(/^#\d+ /, '');
  await card.getByRole('button', { name: /^(Review|View)$/ }).click();
  await expect(page).toHaveURL(/\/pull-requests\/[^/?]+\?tab=files$/);
  await expect(page.getByRole('heading', { level: 1, name: title })).toBeVisible();
});

test('says the queue could not load and loads it on Retry', async ({ page }) => {
  await page.route('**/api/v1/pull-requests?*', (route) =>
    route.fulfill({
      status: 503,
      contentType: 'application/json',
      body: JSON.stringify({ error: { code: 'UNAVAILABLE', message: 'The queue is resting.' } }),
    }),
  );
  await signInToShell(page, '/reviews');
  const alert = page
    .getByRole('alert')
    .filter({ hasText: 'Your review queue could not be loaded' });
  await expect(alert).toContainText('The queue is resting.');
  await page.unroute('**/api/v1/pull-requests?*');
  await alert.getByRole('button', { name: 'Retry' }).click();
  await expect(page.getByRole('list', { name: 'Review figures' })).toBeVisible();
});
