import { expect, test } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 1000 } });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

test('shows the signed-in user their work and opens one of their pull requests', async ({
  page,
}, info) => {
  await signInToShell(page, '/');
  await expect(
    page.getByRole('heading', { level: 1, name: /^Good (night|morning|afternoon|evening), / }),
  ).toBeVisible();
  const mine = page.getByRole('region', { name: /^Your pull requests/ });
  // The first row's title, past the header's "View all".
  const first = mine
    .getByRole('link')
    .filter({ hasNotText: /^(View all|Show \d+ more of yours)$/ })
    .first();
  await expect(first).toBeVisible();
  await page.screenshot({ path: info.outputPath('dashboard-dark.png'), fullPage: true });
  await page.evaluate(() => localStorage.setItem('vantor.tarnhold.theme', 'light'));
  await page.reload();
  await expect(first).toBeVisible();
  await page.screenshot({ path: info.outputPath('dashboard-light.png'), fullPage: true });

  const title = (await first.textContent()) ?? '';
  await first.click();
  await expect(page).toHaveURL(/\/pull-requests\/[^/]+$/);
  await expect(page.getByRole('heading', { level: 1, name: title })).toBeVisible();
});

test('deploys an environment from its card and follows the run from the toast', async ({
  page,
}, info) => {
  await signInToShell(page, '/');
  const environments = page.getByRole('region', { name: /^Environments/ });
  const card = environments
    .getByRole('listitem')
    .filter({ has: page.getByRole('link', { name: 'Development', exact: true }) });
  await card.getByRole('button', { name: 'Deploy' }).click();

  const dialog = page.getByRole('dialog', { name: 'Deploy' });
  await expect(dialog.getByRole('combobox', { name: 'Environment' })).toHaveText(/^Development · /);
  await page.screenshot({ path: info.outputPath('deploy-dialog.png') });
  await dialog.getByRole('button', { name: 'Deploy' }).click();
  await expect(dialog).toBeHidden();

  const toast = page.getByRole('region', { name: /^Messages/ });
  await expect(toast.getByText(/^Deploying .+ to Development$/)).toBeVisible();
  await toast.getByRole('button', { name: 'View' }).click();
  await expect(page).toHaveURL(/\/deployments\/[^/]+$/);
});
