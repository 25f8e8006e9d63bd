import { expect, test, type Page } from '@playwright/test';
import { resetSandbox, setFaults } from '../support/sandbox';
import { openAllDeployments } from '../support/deployments';
import { signInToShell } from '../support/shell';

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const WIDE = { width: 1440, height: 900 };
const NARROW = { width: 1000, height: 800 };

const runs = (page: Page) => page.getByRole('listbox', { name: 'Deployments' });
const inspector = (page: Page) => page.getByRole('region', { name: 'Selected deployment' });

/**
 * Chooses with the keyboard: a long list scrolls under the pointer while it opens, so a click
 * can land on the item next to the one meant.
 */
async function choose(page: Page, filter: string, option: string) {
  const field = page.getByRole('combobox', { name: filter });
  await field.focus();
  await page.keyboard.press('Enter');
  const item = page.getByRole('option', { name: option, exact: true });
  await item.focus();
  await page.keyboard.press('Enter');
  await expect(field).toHaveText(option);
}

test('filters the runs by status and environment, keeping the address as it is', async ({
  page,
}, info) => {
  await page.setViewportSize(WIDE);
  await openAllDeployments(page);
  await expect(runs(page).getByRole('option').first()).toBeVisible();
  await expect(page.getByRole('region', { name: 'Deployment summary' })).toContainText(
    'Success rate',
  );
  await page.screenshot({ path: info.outputPath('list.png') });

  await choose(page, 'Filter by status', 'Failed');
  const options = runs(page).getByRole('option');
  await expect(options.first()).toContainText('Failed,');
  for (const option of await options.all()) await expect(option).toContainText('Failed,');

  await choose(page, 'Filter by status', 'All statuses');
  await choose(page, 'Filter by project', 'Orbisco');
  await choose(page, 'Filter by environment', 'Staging');
  await expect(options.first()).toContainText('Staging');
  for (const option of await options.all()) await expect(option).toContainText('Staging');
  await expect(page.getByText(/^\d+ runs? in the selected window$/)).toBeVisible();

  // Another project has other environments: the environment goes back to all.
  await choose(page, 'Filter by project', 'Ledgerline');
  await expect(page.getByRole('combobox', { name: 'Filter by environment' })).toHaveText(
    'All environments',
  );

  await expect(page).toHaveURL(/\/deployments$/);

  await page.getByRole('button', { name: 'Clear' }).click();
  await expect(page.getByRole('button', { name: 'Clear' })).toBeHidden();
  await expect(page.getByRole('combobox', { name: 'Filter by project' })).toHaveText(
    'All projects',
  );
});

test('shows the selected run in the inspector and reads its log', async ({ page }, info) => {
  await page.setViewportSize(WIDE);
  await openAllDeployments(page);
  const second = runs(page).getByRole('option').nth(1);
  await second.click();
  await expect(second).toHaveAttribute('aria-selected', 'true');
  const [, shortSha] = /, ([0-9a-f]{7}),/.exec((await second.textContent()) ?? '') ?? [];
  expect(shortSha).toBeTruthy();

  const panel = inspector(page);
  await expect(panel.getByRole('tab', { name: 'Overview', selected: true })).toBeVisible();
  await expect(panel.getByText(shortSha ?? '', { exact: true })).toBeVisible();
  await page.screenshot({ path: info.outputPath('inspector.png') });

  await panel.getByRole('tab', { name: 'Logs' }).click();
  const log = panel.getByRole('log', { name: 'Deployment logs' });
  await expect(log).toContainText(new RegExp(`Deploying \\S+@${shortSha} to `));
  await expect(panel.getByText(/^\d+ lines shown$/)).toBeVisible();

  await panel.getByRole('textbox', { name: 'Filter log lines' }).fill('deploying');
  await expect(panel.getByText(/^\d+ match(es)?$/)).toBeVisible();
  await expect(panel.getByText(/^\d+ lines? shown of \d+$/)).toBeVisible();
  await page.screenshot({ path: info.outputPath('logs.png') });

  // Another run keeps the Logs tab open.
  await runs(page).getByRole('option').first().click();
  await expect(panel.getByRole('tab', { name: 'Logs', selected: true })).toBeVisible();
  await expect(panel.getByRole('log', { name: 'Deployment logs' })).toContainText('Deploying');
});

test('opens the run on its own page from a narrow window', async ({ page }, info) => {
  await page.setViewportSize(NARROW);
  await openAllDeployments(page);
  await expect(runs(page).getByRole('option').first()).toBeVisible();
  await expect(inspector(page)).toHaveCount(0);
  await page.screenshot({ path: info.outputPath('narrow.png') });
  await runs(page).getByRole('option').first().click();
  await expect(page).toHaveURL(/\/deployments\/[0-9a-f-]+$/);
});

test('a failed list load shows the error and Retry brings the runs', async ({ page, request }) => {
  await page.setViewportSize(WIDE);
  await signInToShell(page);
  await setFaults(request, { error_rate: 1 });
  try {
    await page
      .getByRole('complementary', { name: 'Primary' })
      .getByRole('link', { name: /^Deployments/ })
      .click();
    const failure = page.getByRole('alert').filter({ hasText: 'Deployments could not be loaded' });
    await expect(failure).toBeVisible({ timeout: 10_000 });
    await expect(failure).toContainText(/request \S+/);
    await expect(page.getByRole('textbox', { name: 'Search deployments' })).toBeEnabled();
    await setFaults(request, { error_rate: 0 });
    await failure.getByRole('button', { name: 'Retry' }).click();
    await expect(runs(page).getByRole('option').first()).toBeVisible();
    await expect(failure).toBeHidden();
  } finally {
    await setFaults(request, { error_rate: 0 });
  }
});
