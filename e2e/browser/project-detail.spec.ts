import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 960 } });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const projectCards = (page: Page) => page.getByRole('list', { name: 'Projects' }).getByRole('link');

/** Opens a project from the projects screen and returns its address. */
async function openProject(page: Page, name: string): Promise<string> {
  await signInToShell(page, '/projects');
  await projectCards(page).filter({ hasText: name }).click();
  await expect(page.getByRole('heading', { name, level: 1 })).toBeVisible({ timeout: 15_000 });
  return new URL(page.url()).pathname;
}

/** The server here lacks an operation, as an older platform does. */
const refuse = (page: Page, method: string, status: number) =>
  page.route('**/api/v1/projects/*', (route) =>
    route.request().method() === method
      ? route.fulfill({
          status,
          contentType: 'application/json',
          body: JSON.stringify({ error: { code: 'NOT_FOUND', message: 'No such route' } }),
        })
      : route.fallback(),
  );

test('shows the tabs from the address and keeps history clean', async ({ page }, info) => {
  test.setTimeout(90_000);
  const path = await openProject(page, 'Orbisco');
  const summary = page.getByRole('region', { name: 'Project summary' });
  await expect(summary.getByRole('link', { name: /Repositories/ })).toBeVisible();
  await expect(
    page.getByRole('region', { name: 'Recent activity' }).getByRole('listitem').first(),
  ).toBeVisible();
  await page.screenshot({ path: info.outputPath('overview.png'), fullPage: true });

  await page.goto(`${path}?tab=bogus`);
  await expect(page.getByRole('tab', { name: /Overview/, selected: true })).toBeVisible();
  const entries = await page.evaluate(() => history.length);

  await page.getByRole('tab', { name: /Repositories/ }).click();
  await expect(page).toHaveURL(/\?tab=repositories$/);
  await expect(page.getByRole('link', { name: 'orbisco-billing' })).toBeVisible();
  await page.screenshot({ path: info.outputPath('repositories.png'), fullPage: true });

  await page.getByRole('tab', { name: /Environments/ }).click();
  await expect(page.getByText(/Never deployed|Deployed/).first()).toBeVisible();
  await page.screenshot({ path: info.outputPath('environments.png'), fullPage: true });

  await page.getByRole('tab', { name: /Members/ }).click();
  await expect(page.getByText('You are Owner')).toBeVisible();
  // My own row is read-only; an admin's is mine to change.
  await expect(page.getByRole('combobox', { name: 'Role for Mara Quill' })).toBeDisabled();
  await expect(page.getByRole('combobox', { name: /^Role for / }).nth(1)).toBeEnabled();
  await page.getByRole('textbox', { name: 'Search members' }).fill('zzz');
  await expect(page.getByText('No members match that search')).toBeVisible();
  await page.getByRole('textbox', { name: 'Search members' }).fill('');
  await page.screenshot({ path: info.outputPath('members.png'), fullPage: true });

  // Choosing the overview drops the parameter and replaces the entry rather than adding one.
  await page.getByRole('tab', { name: /Overview/ }).click();
  await expect(page).toHaveURL(new RegExp(`${path}$`));
  expect(await page.evaluate(() => history.length)).toBe(entries);
});

test('saves a rename on this machine when the server has no update', async ({ page }, info) => {
  test.setTimeout(90_000);
  await openProject(page, 'Ledgerline');
  await refuse(page, 'PATCH', 405);
  await page.getByRole('tab', { name: /Settings/ }).click();
  const save = page.getByRole('button', { name: 'Save changes' });
  await expect(save).toBeDisabled();
  await expect(page.getByText('Everything is saved')).toBeVisible();

  const name = page.getByRole('textbox', { name: 'Name' });
  await name.fill('  Ledgerline ');
  await expect(page.getByText('Unsaved changes')).toBeVisible();
  await page.getByRole('textbox', { name: 'Slug' }).fill('orbisco');
  await expect(page.getByText('Another project already uses this slug.')).toBeVisible();
  await expect(save).toBeDisabled();
  await page.getByRole('textbox', { name: 'Slug' }).fill('ledgerline');
  await name.fill('Ledger Two');
  await page.screenshot({ path: info.outputPath('settings.png'), fullPage: true });
  await save.click();
  await expect(page.getByText('Project updated', { exact: true })).toBeVisible();
  await expect(
    page.getByText(
      'Saved on this machine — the API does not expose a project update endpoint yet.',
      { exact: true },
    ),
  ).toBeVisible();
  await expect(page.getByRole('heading', { name: 'Ledger Two', level: 1 })).toBeVisible();

  await page.getByRole('link', { name: 'Projects' }).first().click();
  await expect(projectCards(page).filter({ hasText: 'Ledger Two' })).toBeVisible();
});

test('deletes on this machine when the server has no delete, and undoes it', async ({
  page,
}, info) => {
  test.setTimeout(90_000);
  await openProject(page, 'Tidewatch');
  await refuse(page, 'DELETE', 404);
  await page.getByRole('tab', { name: /Settings/ }).click();
  await page.getByRole('button', { name: 'Delete project' }).click();
  const dialog = page.getByRole('dialog', { name: 'Delete Tidewatch?' });
  const confirm = dialog.getByRole('button', { name: 'Delete project' });
  await expect(confirm).toBeDisabled();
  await dialog.getByRole('textbox').fill('tidewatc');
  await expect(confirm).toBeDisabled();
  await dialog.getByRole('textbox').fill(' tidewatch ');
  await page.screenshot({ path: info.outputPath('delete.png') });
  await confirm.click();

  await expect(page).toHaveURL(/\/projects$/);
  await expect(page.getByText('Tidewatch deleted', { exact: true })).toBeVisible();
  await expect(
    page.getByText(
      'Removed on this machine — the API does not expose a project delete endpoint yet.',
      { exact: true },
    ),
  ).toBeVisible();
  await expect(projectCards(page).first()).toBeVisible();
  await expect(projectCards(page).filter({ hasText: 'Tidewatch' })).toHaveCount(0);
  await page.getByRole('button', { name: 'Undo' }).click();
  await expect(projectCards(page).filter({ hasText: 'Tidewatch' })).toBeVisible();
});

test('says so when the project does not exist', async ({ page }) => {
  await signInToShell(page, '/projects/00000000-0000-4000-8000-000000000000');
  await expect(page.getByText('This project does not exist')).toBeVisible({ timeout: 15_000 });
  await page.getByRole('link', { name: 'Back to projects' }).click();
  await expect(page).toHaveURL(/\/projects$/);
});
