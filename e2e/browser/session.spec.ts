import { expect, test } from '@playwright/test';
import { resetSandbox, setFaults, signInWithPassword, storedSession } from '../support/sandbox';
import { accountButton, organizationSwitcher } from '../support/shell';

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

test('signs in with the password and out again', async ({ page }) => {
  await page.goto('/');
  await expect(page).toHaveURL(/\/login$/);
  await expect(page.getByRole('heading', { name: 'Vantor Tarnhold' })).toBeVisible();
  await expect(page.getByLabel('Email', { exact: true })).toBeFocused();

  await signInWithPassword(page);

  await expect(accountButton(page)).toBeVisible();
  await expect(organizationSwitcher(page)).toBeVisible();
  await expect(page).toHaveURL(/\/$/);

  await accountButton(page).click();
  await page.getByRole('menuitem', { name: 'Sign out' }).click();
  await expect(page).toHaveURL(/\/login$/);
  await expect(page.getByRole('button', { name: 'Sign in' })).toBeVisible();
  expect(await storedSession(page)).toMatchObject({ accessToken: null, refreshToken: null });
});

test('a wrong password shows the server’s message and the request id', async ({ page }) => {
  await page.goto('/login');
  await signInWithPassword(page, 'not-the-password');

  const banner = page.getByRole('alert').filter({ hasText: 'The email or password is incorrect.' });
  await expect(banner).toBeVisible();
  await expect(banner).toContainText(/request \S+/);
  await expect(page).toHaveURL(/\/login$/);
});

test('a stored session comes back after a reload, and the sign-in returns to where the user was', async ({
  page,
}) => {
  await page.goto('/deployments?environment=e1');
  await expect(page).toHaveURL(/\/login$/);
  await signInWithPassword(page);
  await expect(page).toHaveURL(/\/deployments\?environment=e1$/);
  await expect(accountButton(page)).toBeVisible();

  await page.reload();
  await expect(accountButton(page)).toBeVisible();
  await expect(page).toHaveURL(/\/deployments\?environment=e1$/);
});

test('a session the server refuses, whose refresh fails too, ends at the sign-in screen', async ({
  page,
  request,
}) => {
  await page.goto('/login');
  await signInWithPassword(page);
  // Once the workspace is resolved, no request of the signed-in window is left in flight.
  await expect(organizationSwitcher(page)).toBeVisible();

  await setFaults(request, { unauthorized: true });
  const refreshes: string[] = [];
  await page.route('**/api/v1/auth/refresh', async (route) => {
    refreshes.push(route.request().url());
    await route.fulfill({
      status: 401,
      contentType: 'application/json',
      body: JSON.stringify({ error: { code: 'UNAUTHORIZED', message: 'Sign in again.' } }),
    });
  });

  await page.reload();

  await expect(page).toHaveURL(/\/login$/);
  await expect(page.getByRole('button', { name: 'Sign in' })).toBeVisible();
  expect(refreshes).toHaveLength(1);
  expect(await storedSession(page)).toMatchObject({ accessToken: null, refreshToken: null });
});

test('a restore that cannot reach the API gives way to the sign-in at once and keeps the session', async ({
  page,
}) => {
  await page.goto('/login');
  await signInWithPassword(page);
  await expect(organizationSwitcher(page)).toBeVisible();
  const stored = await storedSession(page);

  await page.route('**/api/v1/users/me', (route) => route.abort('internetdisconnected'));
  await page.reload();

  // Well before the 8 s a stored session is otherwise given.
  await expect(page).toHaveURL(/\/login$/, { timeout: 5_000 });
  expect(await storedSession(page)).toEqual(stored);
});

test('signs in with GitHub through the consent page', async ({ page, context }) => {
  await page.goto('/login');
  const consentOpens = context.waitForEvent('page');
  await page.getByRole('button', { name: 'Continue with GitHub' }).click();
  const consent = await consentOpens;

  await expect(consent.getByRole('heading', { name: 'Authorize Vantor Tarnhold' })).toBeVisible();
  await consent.getByRole('button', { name: 'Authorize' }).click();

  await expect(consent).toHaveURL(/\/$/);
  await expect(accountButton(consent)).toBeVisible();
  expect(await storedSession(consent)).toMatchObject({ accessToken: expect.any(String) });
});

test('a GitHub sign-in cancelled on the consent page is explained, without a retry', async ({
  page,
  context,
}) => {
  await page.goto('/login');
  const consentOpens = context.waitForEvent('page');
  await page.getByRole('button', { name: 'Continue with GitHub' }).click();
  const consent = await consentOpens;
  await consent.getByRole('button', { name: 'Cancel' }).click();

  await expect(consent.getByRole('heading', { name: 'GitHub declined the sign-in' })).toBeVisible();
  await expect(consent.getByRole('alert')).toHaveText('The authorization was cancelled on GitHub.');
  await expect(consent.getByRole('button', { name: 'Try the exchange again' })).toHaveCount(0);
  await consent.getByRole('link', { name: 'Back to sign in' }).click();
  await expect(consent).toHaveURL(/\/login$/);
});
