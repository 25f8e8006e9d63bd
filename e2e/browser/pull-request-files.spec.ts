import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const TALL = { width: 1440, height: 1000 };
/** About 13,000 lines of regenerated fixtures first, then 120 ordinary files. */
const BIG = 'Regenerate payment fixtures for the 2025 tariff tables';

const fileList = (page: Page) => page.getByRole('listbox', { name: 'Changed files' });
const toasts = (page: Page) => page.getByRole('region', { name: /^Messages/ });

/** Opens a pull request of the seeded world; it lands on the Files tab. */
async function openPullRequest(page: Page, title: string) {
  await page.goto(`/pull-requests?status=all&q=${encodeURIComponent(title)}`);
  await page
    .getByRole('region', { name: 'Pull requests' })
    .getByRole('link', { name: title, exact: true })
    .first()
    .click();
  await expect(page.getByRole('heading', { level: 1 })).toContainText(title);
  await expect(page.getByRole('tab', { name: /^Files/, selected: true })).toBeVisible();
}

test('reads, searches and comments on a changed file', async ({ page }, info) => {
  // The first file is the 13,000-line diff, drawn once in full.
  test.setTimeout(90_000);
  await page.setViewportSize(TALL);
  await signInToShell(page, '/pull-requests');
  await openPullRequest(page, BIG);

  // The regenerated fixtures come first and wait to be asked for.
  await expect(page.getByText('Large diff')).toBeVisible();
  await page.getByRole('button', { name: 'Load diff' }).click();
  const first = page.getByRole('region', { name: /^Diff of / });
  await expect(first.getByRole('button', { name: /^Collapse hunk/ }).first()).toBeVisible();

  // Another file, picked with the keyboard.
  await fileList(page).focus();
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  const selected = fileList(page).getByRole('option', { selected: true });
  const path = ((await selected.getAttribute('title')) ?? '').split(' — ')[0] ?? '';
  const diff = page.getByRole('region', { name: `Diff of ${path}` });
  await expect(diff).toBeVisible();
  await expect(diff.locator('code').first()).toBeVisible();
  await page.screenshot({ path: info.outputPath('split-dark.png') });

  await page.getByRole('radio', { name: 'Unified' }).click();
  await expect(page.getByRole('radio', { name: 'Unified' })).toHaveAttribute(
    'aria-checked',
    'true',
  );
  await page.screenshot({ path: info.outputPath('unified-dark.png') });

  // Ctrl+F opens the find bar; a word of the first line is found at least there.
  const word = /[A-Za-z_]{3,}/.exec((await diff.locator('code').first().textContent()) ?? '')?.[0];
  expect(word).toBeTruthy();
  await diff.click({ position: { x: 300, y: 60 } });
  await page.keyboard.press('Control+f');
  const findField = page.getByRole('textbox', { name: 'Find in this file' });
  await expect(findField).toBeFocused();
  await page.keyboard.type(word ?? '');
  await expect(page.getByText(/^1 \/ \d+$/)).toBeVisible();
  await page.screenshot({ path: info.outputPath('find.png') });
  await page.keyboard.press('Escape');
  await expect(findField).toBeHidden();

  // A comment on a line appears as a conversation under it.
  const lineRow = diff.locator('code').nth(2);
  await lineRow.hover();
  const commentButton = diff.getByRole('button', { name: /^Comment on line \d+$/ }).nth(2);
  const line = /\d+/.exec((await commentButton.getAttribute('aria-label')) ?? '')?.[0] ?? '';
  await commentButton.click();
  const composer = page.getByRole('textbox', { name: `Comment on ${path} line ${line}` });
  await expect(composer).toBeFocused();
  await composer.fill('Could this read the tariff from the table instead?');
  await page.keyboard.press('Control+Enter');
  await expect(toasts(page).getByText(`Comment added on line ${line}`)).toBeVisible();
  const conversation = diff.getByRole('region', { name: `Conversation on ${path} line ${line}` });
  await expect(conversation).toContainText('Could this read the tariff from the table instead?');
  await expect(composer).toBeHidden();
  await page.screenshot({ path: info.outputPath('conversation.png') });

  // Viewed marks stay on this device.
  await selected.hover();
  await page.getByRole('button', { name: `Mark ${path} as viewed` }).click();
  await expect(page.getByText('· 1 viewed')).toBeVisible();
  await page.reload();
  await expect(page.getByText('· 1 viewed')).toBeVisible();

  // The light theme, split and unified.
  await page.evaluate(() => localStorage.setItem('vantor.tarnhold.theme', 'light'));
  await page.reload();
  await fileList(page).getByRole('option').nth(1).click();
  await expect(
    page
      .getByRole('region', { name: `Diff of ${path}` })
      .locator('code')
      .first(),
  ).toBeVisible();
  await page.screenshot({ path: info.outputPath('unified-light.png') });
  await page.getByRole('radio', { name: 'Split' }).click();
  await page.screenshot({ path: info.outputPath('split-light.png') });
});

test('folds the deployments into a bar on a short window', async ({ page }) => {
  await page.setViewportSize({ width: 1440, height: 850 });
  await signInToShell(page, '/pull-requests');
  await openPullRequest(page, 'Split journal balance checks on import');
  await expect(page.getByRole('region', { name: /^Diff of / })).toBeVisible();
  await expect(
    page.getByRole('separator', { name: 'Resize the diff and the deployment row' }),
  ).toHaveCount(0);
  await page.getByRole('button', { name: 'View deployments' }).click();
  await expect(page.getByRole('tab', { name: /^Deployments/, selected: true })).toBeVisible();
});
