import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 960 } });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const toast = (page: Page, title: string) =>
  page.getByRole('region', { name: /^Messages/ }).getByText(title, { exact: true });

async function choose(page: Page, select: string, option: string) {
  const field = page.getByRole('combobox', { name: select });
  await field.click();
  await page.getByRole('option', { name: option, exact: true }).click();
  await expect(field).toHaveText(option);
}

const rows = (page: Page) => page.getByRole('list', { name: 'Issues' }).getByRole('button');

test('filters issues, closes one, sets its milestone and comments on it', async ({
  page,
}, info) => {
  test.setTimeout(90_000);
  await signInToShell(page, '/issues');
  await expect(page.getByRole('heading', { name: 'Issues', level: 1 })).toBeVisible();
  await expect(rows(page).first()).toBeVisible({ timeout: 15_000 });
  await expect(page.getByText(/^\d+ issues? shown · \d+ open$/)).toBeVisible();
  const clear = page.getByRole('button', { name: 'Clear', exact: true });
  await expect(clear).toBeHidden();

  await choose(page, 'State', 'Any state');
  await expect(clear).toBeVisible();
  await clear.click();
  await expect(clear).toBeHidden();
  await expect(page.getByRole('combobox', { name: 'State' })).toHaveText('Open');

  await rows(page).first().click();
  const panel = page.getByRole('region', { name: /^Issue #\d+$/ });
  await expect(panel).toBeVisible();
  await expect(rows(page).first()).toHaveAttribute('aria-current', 'true');
  await page.screenshot({ path: info.outputPath('issues.png') });
  const number = (await panel.getAttribute('aria-label'))?.replace('Issue ', '') ?? '';

  const milestoneField = panel.getByRole('combobox', { name: 'Milestone' });
  await milestoneField.click();
  // The first item is "No milestone"; any seeded title after it will do.
  const offered = page.getByRole('option').nth(1);
  const title = (await offered.textContent()) ?? '';
  await offered.click();
  await expect(toast(page, 'Milestone updated')).toBeVisible();
  await expect(milestoneField).toHaveText(title);
  await page.getByRole('combobox', { name: 'Milestone', exact: true }).first().click();
  await expect(page.getByRole('option', { name: title, exact: true })).toBeVisible();
  await page.keyboard.press('Escape');

  const comments = panel.getByRole('region', { name: 'Comments' });
  const editor = panel.getByRole('textbox', { name: 'Add a comment' });
  await expect(panel.getByRole('button', { name: 'Comment', exact: true })).toBeDisabled();
  await editor.fill('Seen in **staging** too, see https://status.example.com/x');
  await panel.getByRole('button', { name: 'Comment', exact: true }).click();
  await expect(comments.getByText('staging', { exact: true })).toBeVisible();
  await expect(comments.getByRole('link', { name: 'https://status.example.com/x' })).toBeVisible();
  await expect(editor).toHaveValue('');

  await panel.getByRole('button', { name: 'Close issue', exact: true }).click();
  await expect(toast(page, `Issue ${number} closed`)).toBeVisible();
});

test('files an issue, and keeps a comment here when the server has no comment endpoint', async ({
  page,
}, info) => {
  test.setTimeout(90_000);
  await signInToShell(page, '/issues');
  await expect(rows(page).first()).toBeVisible({ timeout: 15_000 });

  await page.getByRole('button', { name: 'New issue' }).first().click();
  const dialog = page.getByRole('dialog', { name: 'New issue' });
  await expect(dialog.getByRole('textbox', { name: 'Title' })).toBeFocused();
  await dialog.getByRole('button', { name: 'Create issue' }).click();
  await expect(dialog.getByText('A title is required.')).toBeVisible();

  await dialog.getByRole('textbox', { name: 'Title' }).fill('  Export drops the last row  ');
  await dialog.getByRole('textbox', { name: 'Description' }).fill('## Steps\n1) export\n2) count');
  await dialog.getByRole('button', { name: 'Preview' }).click();
  await expect(dialog.getByRole('heading', { name: 'Steps', level: 4 })).toBeVisible();
  await dialog.getByRole('button', { name: 'Add assignees' }).click();
  await page.getByRole('option').first().click();
  await page.keyboard.press('Escape');
  await expect(dialog.getByRole('button', { name: 'Add assignees' })).not.toHaveText(
    'No one assigned',
  );
  await page.screenshot({ path: info.outputPath('new-issue.png') });
  await dialog.getByRole('button', { name: 'Create issue' }).click();
  // The create answer can be slow on a busy machine; the toast names the new number.
  const messages = page.getByRole('region', { name: /^Messages/ });
  await expect(messages.getByText(/^Issue #\d+ created$/)).toBeVisible({ timeout: 15_000 });
  await expect(messages.getByText('Export drops the last row', { exact: true })).toBeVisible();
  await expect(dialog).toBeHidden();
  const panel = page.getByRole('region', { name: /^Issue #\d+$/ });
  await expect(panel.getByRole('heading', { name: /Export drops the last row/ })).toBeVisible();
  await expect(panel.getByText('No comments yet')).toBeVisible();

  await page.route('**/api/v1/issues/*/comments', (route) =>
    route.fulfill({
      status: 404,
      contentType: 'application/json',
      body: JSON.stringify({ error: { code: 'NOT_FOUND', message: 'No such route' } }),
    }),
  );
  await panel.getByRole('textbox', { name: 'Add a comment' }).fill('Only on this machine');
  await panel.getByRole('button', { name: 'Comment', exact: true }).click();
  const comments = panel.getByRole('region', { name: 'Comments' });
  await expect(comments.getByText('Only on this machine')).toBeVisible();
  await expect(comments.getByText('Not synced')).toBeVisible();
  await expect(panel.getByText('1 comment', { exact: true })).toBeVisible();
});
