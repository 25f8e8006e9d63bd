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
