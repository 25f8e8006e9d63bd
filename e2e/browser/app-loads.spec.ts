import { expect, test } from '@playwright/test';

test('the client loads from the sandbox and names the product', async ({ page }) => {
  await page.goto('/');
  await expect(page).toHaveTitle('Vantor Tarnhold');
});

test('a deep client route falls back to the entry page', async ({ page }) => {
  const response = await page.goto('/pull-requests/does-not-exist');
  expect(response?.status()).toBe(200);
  await expect(page).toHaveTitle('Vantor Tarnhold');
});
