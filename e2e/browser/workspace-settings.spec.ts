import { expect as baseExpect, test, type Page } from '@playwright/test';
import { resetSandbox, signInWithPassword } from '../support/sandbox';
import { accountButton } from '../support/shell';

test.use({ viewport: { width: 1440, height: 960 } });
test.describe.configure({ timeout: 120_000 });

// Every step waits on the sandbox and a re-render; a machine shared with other builds is slow.
const expect = baseExpect.configure({ timeout: 15_000 });

async function signInToShell(page: Page, path: string) {
  await page.goto(path);
  await expect(page).toHaveURL(/\/login$/);
  await signInWithPassword(page);
  await expect(accountButton(page)).toBeVisible();
}

/** Everything this origin keeps on the device, as one text. */
const deviceStorage = (page: Page) => page.evaluate(() => JSON.stringify({ ...localStorage }));

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

test('creates a secret whose value never reaches the device or the page', async ({
  page,
}, info) => {
  await signInToShell(page, '/settings/secrets');
  const card = page.getByRole('region', { name: 'Secrets' });
  await expect(card.getByRole('row')).not.toHaveCount(0);
  await page.screenshot({ path: info.outputPath('settings-secrets.png'), fullPage: true });

  await card.getByRole('button', { name: 'New secret' }).click();
  const dialog = page.getByRole('dialog', { name: 'New secret' });
  await dialog.getByRole('textbox', { name: 'Name' }).fill('e2e_token');
  await expect(dialog.getByRole('textbox', { name: 'Name' })).toHaveValue('E2E_TOKEN');
  await dialog.getByRole('textbox', { name: 'Value' }).fill('e2e-value-never-kept');
  await dialog.getByRole('button', { name: 'Create secret' }).click();
  await expect(dialog).toBeHidden();

  await expect(card.getByRole('row', { name: /E2E_TOKEN/ })).toContainText('Brindlecove');
  expect(await deviceStorage(page)).toContain('E2E_TOKEN');
  expect(await deviceStorage(page)).not.toContain('e2e-value-never-kept');
  expect(await page.content()).not.toContain('e2e-value-never-kept');
});

test('shows a new API key once and reads the audit log', async ({ page }, info) => {
  await signInToShell(page, '/settings/security');
  const audit = page.getByRole('region', { name: 'Audit log entries' });
  await expect(audit).toBeVisible();
  await page.screenshot({ path: info.outputPath('settings-security.png'), fullPage: true });

  await page.getByRole('button', { name: 'Create key' }).click();
  const create = page.getByRole('dialog', { name: 'Create an API key' });
  await create.getByLabel('Name').fill('E2E runner');
  await create.getByRole('button', { name: 'Create key' }).click();
  const shown = page.getByRole('dialog', { name: 'Copy your API key now' });
  const token = (await shown.getByLabel('New API key').textContent()) ?? '';
  expect(token).toMatch(/^vtk_live_[0-9a-f]{40}$/);
  await page.screenshot({ path: info.outputPath('settings-api-key.png') });
  expect(await deviceStorage(page)).not.toContain(token);

  await shown.getByRole('button', { name: 'I have stored it safely' }).click();
  await expect(shown).toBeHidden();
  expect(await page.content()).not.toContain(token);
  await expect(page.getByRole('region', { name: 'API keys' })).toContainText(
    `${token.slice(0, 13)}…`,
  );

  await page.goto('/settings/github');
  await expect(page.getByRole('region', { name: 'Connection' })).toContainText('Connected');
  await page.screenshot({ path: info.outputPath('settings-github.png'), fullPage: true });
});

test('tells a viewer the audit log is for admins and does not ask for it', async ({ page }) => {
  const auditRequests: string[] = [];
  page.on('request', (request) => {
    if (new URL(request.url()).pathname.endsWith('/audit')) auditRequests.push(request.url());
  });
  await page.goto('/settings/security');
  await page.getByLabel('Email', { exact: true }).fill('ines.viewer@brindlecove.dev');
  await page.getByLabel('Password', { exact: true }).fill('tarnhold-viewer');
  await page.getByRole('button', { name: 'Sign in' }).click();
  const audit = page.getByRole('region', { name: 'Audit log' });
  await expect(audit).toContainText('Admins only');
  await expect(audit).toContainText('You are signed in as viewer.');
  expect(auditRequests).toEqual([]);
});
