import { expect, test } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 1000 } });

// Sign-in, a live event and several filter changes take a while on a busy machine.
test.describe.configure({ timeout: 90_000 });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

test('shows the feed by day, takes a live event and filters by kind', async ({
  page,
  request,
}, info) => {
  await signInToShell(page, '/activity');
  const feed = page.getByRole('list', { name: 'Activity feed' });
  await expect(feed.getByRole('listitem').first()).toBeVisible();
  await expect(page.getByText(/^[\d,]+ events? shown$/)).toBeVisible();
  await expect(page.getByLabel('Live — new events appear as they happen')).toBeVisible();

  const pushed = await request.post('/__sandbox/activity', { data: { kind: 'push' } });
  expect(pushed.ok()).toBe(true);
  // The event reaches the feed through a refetch that a loaded machine can take seconds to
  // answer; the mark itself then shows for a few seconds.
  await expect(feed.getByRole('img', { name: 'Just arrived' }).first()).toBeVisible({
    timeout: 15_000,
  });
  await page.screenshot({ path: info.outputPath('activity.png') });

  const asked = page.waitForRequest((sent) => sent.url().includes('/activities?'));
  await page.getByRole('combobox', { name: 'Kind' }).click();
  await page.getByRole('option', { name: 'CI checks' }).click();
  expect(new URL((await asked).url()).searchParams.get('kind')).toBe(
    'ci_started,ci_passed,ci_failed',
  );
  await expect(page.getByRole('button', { name: 'Clear' })).toBeVisible();

  await page.getByRole('textbox', { name: 'Search activity' }).fill('no event says this');
  await expect(page.getByText('No events match these filters')).toBeVisible();
  await page.getByRole('button', { name: 'Clear filters' }).click();
  await expect(feed.getByRole('listitem').first()).toBeVisible();
  await expect(page.getByRole('combobox', { name: 'Kind' })).toHaveText('Everything');
});

test('says the feed could not load and loads it on Retry', async ({ page }) => {
  await signInToShell(page, '/');
  let failing = true;
  let asked = 0;
  await page.route('**/api/v1/activities?*', async (route) => {
    asked += 1;
    if (!failing) return route.continue();
    return route.fulfill({
      status: 500,
      contentType: 'application/json',
      body: JSON.stringify({ error: { code: 'INTERNAL_ERROR', message: 'The feed broke.' } }),
    });
  });
  await page
    .getByRole('navigation', { name: 'Sections' })
    .getByRole('link', { name: 'Activity' })
    .click();
  const alert = page
    .getByRole('alert')
    .filter({ hasText: 'The activity feed could not be loaded' });
  await expect(alert).toContainText('The feed broke.');

  // A retry that fails again keeps the failure on screen.
  const before = asked;
  await alert.getByRole('button', { name: 'Retry' }).click();
  await expect.poll(() => asked).toBeGreaterThan(before);
  await expect(alert).toContainText('The feed broke.');

  failing = false;
  await alert.getByRole('button', { name: 'Retry' }).click();
  await expect(page.getByRole('list', { name: 'Activity feed' })).toBeVisible();
});

test('loads the next 50 events once while the user keeps scrolling to the end', async ({
  page,
}) => {
  const pages: string[] = [];
  await page.route('**/api/v1/activities?*', async (route) => {
    const number = new URL(route.request().url()).searchParams.get('page') ?? '';
    pages.push(number);
    // The second page is slow, so that the scrolling below happens while it loads.
    if (number === '2') await new Promise((resolve) => setTimeout(resolve, 1_500));
    await route.continue();
  });
  await signInToShell(page, '/activity');
  const feed = page.getByRole('list', { name: 'Activity feed' });
  await expect(page.getByText(/^50 events shown$/)).toBeVisible();

  const scroller = feed.locator('..');
  await scroller.evaluate((element) => element.scrollTo({ top: element.scrollHeight }));
  await expect(page.getByText('Loading earlier events…')).toBeVisible();
  for (let step = 0; step < 3; step += 1) {
    await scroller.evaluate((element) => element.scrollBy({ top: -200 }));
    await scroller.evaluate((element) => element.scrollTo({ top: element.scrollHeight }));
  }
  await expect(page.getByText(/^100 events shown$/)).toBeVisible();
  expect(pages.filter((number) => number === '2')).toHaveLength(1);
  expect(pages).not.toContain('3');
});
