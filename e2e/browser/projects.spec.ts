import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 960 } });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const cards = (page: Page) => page.getByRole('list', { name: 'Projects' }).getByRole('link');

test('searches, sorts and creates a project, then opens it', async ({ page }, info) => {
  test.setTimeout(90_000);
  await signInToShell(page, '/projects');
  await expect(page.getByRole('heading', { name: 'Projects', level: 1 })).toBeVisible();
  await expect(cards(page).first()).toBeVisible();
  await page.screenshot({ path: info.outputPath('projects.png'), fullPage: true });

  const total = await cards(page).count();
  await expect(page.getByText(new RegExp(`^${total} projects · \\d+ repositories$`))).toBeVisible();

  const search = page.getByRole('textbox', { name: 'Search projects' });
  await search.fill('zzz-nothing');
  await expect(page.getByText('No projects match that search')).toBeVisible();
  await expect(page.getByText(/^0 projects · \d+ repositories$/)).toBeVisible();
  // The field has an icon button of the same name; this is the empty state's own.
  await page.getByRole('button').filter({ hasText: 'Clear search' }).click();
  await expect(cards(page)).toHaveCount(total);

  await search.fill('ledger');
  await expect(cards(page)).toHaveCount(1);
  await expect(cards(page).first()).toContainText('Ledgerline');
  await search.fill('');

  await page.getByRole('combobox', { name: 'Sort projects' }).click();
  await page.getByRole('option', { name: 'Name', exact: true }).click();
  const names = await cards(page).locator('h2').allTextContents();
  expect(names).toEqual([...names].sort((a, b) => a.localeCompare(b)));

  await page.getByRole('button', { name: 'New project' }).first().click();
  const dialog = page.getByRole('dialog', { name: 'New project' });
  const name = dialog.getByRole('textbox', { name: 'Name' });
  const slug = dialog.getByRole('textbox', { name: 'Slug' });
  await expect(name).toBeFocused();
  await name.fill('My New App!');
  await expect(slug).toHaveValue('my-new-app');

  // A slug already taken blocks the request until it is changed.
  await slug.fill('orbisco');
  await expect(dialog.getByText('Another project already uses this slug.')).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Create project' })).toBeDisabled();
  await slug.fill('my-new-app');
  await page.screenshot({ path: info.outputPath('new-project.png') });
  await dialog.getByRole('button', { name: 'Create project' }).click();
  await expect(dialog).toBeHidden();
  await expect(page).toHaveURL(/\/projects\/[0-9a-f-]{36}$/);
});

test('a project removed on this machine is neither listed nor counted', async ({ page }) => {
  await signInToShell(page, '/projects');
  const ledgerline = cards(page).filter({ hasText: 'Ledgerline' });
  await expect(ledgerline).toBeVisible();
  const href = await ledgerline.getAttribute('href');
  const id = href?.split('/').pop() ?? '';
  const before = await cards(page).count();

  await page.evaluate((removed) => {
    localStorage.setItem(
      'vantor.tarnhold.projects.local',
      JSON.stringify({
        state: { patches: { [removed]: { name: 'Renamed here' } }, removedIds: [removed] },
        version: 0,
      }),
    );
  }, id);
  await page.reload();
  await expect(cards(page)).toHaveCount(before - 1);
  await expect(page.getByText(`${before - 1} projects`, { exact: false })).toBeVisible();
  await expect(cards(page).filter({ hasText: 'Ledgerline' })).toHaveCount(0);
});
