import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const list = (page: Page) => page.getByRole('region', { name: 'Pull requests' });

test('filters the list through the address and opens a pull request', async ({ page }) => {
  await signInToShell(page, '/pull-requests');
  await expect(page).toHaveURL(/\/pull-requests$/);
  await expect(list(page).getByRole('link').first()).toBeVisible();
  await page.screenshot({ path: '../build/screens/pull-requests-list.png' });

  await page.getByRole('radio', { name: /^All/ }).click();
  await expect(page).toHaveURL(/\?status=all$/);
  await page.getByRole('textbox', { name: 'Search pull requests' }).fill('fixtures');
  await expect(page).toHaveURL(/\?status=all&q=fixtures$/);
  const rows = list(page).getByRole('link');
  await expect(rows).toHaveCount(2);
  await expect(rows.first()).toContainText(/fixtures/i);

  await page.getByRole('button', { name: 'Group' }).click();
  await expect(page).toHaveURL(/group=repository/);
  await expect(list(page).getByRole('listitem').first()).toContainText('orbisco');
  await page.screenshot({ path: '../build/screens/pull-requests-grouped.png' });

  await page.goBack();
  await expect(page).toHaveURL(/\?status=all&q=fixtures$/);
  const first = rows.first();
  const title = await first.textContent();
  await first.click();
  await expect(page).toHaveURL(/\/pull-requests\/[0-9a-f-]+$/);
  expect(title).toBeTruthy();
});
