import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const palette = (page: Page) => page.getByRole('dialog', { name: 'Command palette' });
const paletteInput = (page: Page) => palette(page).getByRole('combobox');
const results = (page: Page) => palette(page).getByRole('listbox');

test('Ctrl+K opens the palette; typing and Enter go to a screen', async ({ page }) => {
  await signInToShell(page, '/issues');
  await page.keyboard.press('Control+k');
  await expect(paletteInput(page)).toBeFocused();
  await expect(results(page).getByRole('option').first()).toBeVisible();

  await paletteInput(page).pressSequentially('go to depl');
  const first = results(page).getByRole('option').first();
  await expect(first).toHaveText(/Go to Deployments/);
  await expect(first).toHaveAttribute('aria-selected', 'true');
  await page.screenshot({ path: '../build/test-results/palette-query.png' });
  await page.keyboard.press('Enter');

  await expect(page).toHaveURL(/\/deployments$/);
  await expect(palette(page)).toBeHidden();

  // The command just run leads the list the next time.
  await page.keyboard.press('Control+k');
  const recent = results(page).getByRole('group', { name: 'Recent' });
  await expect(recent.getByRole('option')).toHaveText([/Go to Deployments/]);
});

test('the search finds a seeded pull request and opens it', async ({ page }) => {
  await signInToShell(page);
  await page.keyboard.press('Control+k');
  await paletteInput(page).fill('legacy v1 charge');

  const hits = results(page).getByRole('group', { name: 'Pull Requests' });
  const hit = hits.getByRole('option', { name: /#40 Fix legacy v1 charge endpoint/ });
  await expect(hit).toBeVisible();
  await page.screenshot({ path: '../build/test-results/palette-search.png' });
  await hit.click();

  await expect(palette(page)).toBeHidden();
  await expect(page).toHaveURL(/\/pull-requests\/[^/?]+$/);
  await expect(page.getByRole('heading', { level: 1 })).toContainText(
    '#40Fix legacy v1 charge endpoint',
  );
});

test('a view opens from a command and Escape steps back before it closes', async ({ page }) => {
  await signInToShell(page);
  await page.keyboard.press('Control+k');
  await paletteInput(page).fill('switch branch');
  // The command waits for the current repository, which loads after sign-in.
  const command = results(page).getByRole('option').first();
  await expect(command).toHaveText(/Switch branch/);
  await expect(command).not.toHaveAttribute('aria-disabled', 'true');
  await expect(command).toHaveAttribute('aria-selected', 'true');
  await page.keyboard.press('Enter');

  await expect(paletteInput(page)).toHaveAccessibleName('Switch branch');
  await expect(results(page).getByRole('option').first()).toBeVisible();
  await page.screenshot({ path: '../build/test-results/palette-view.png' });

  await page.keyboard.press('Escape');
  await expect(paletteInput(page)).toHaveAccessibleName('Search commands and content');
  await expect(paletteInput(page)).toHaveValue('');
  await page.keyboard.press('Escape');
  await expect(palette(page)).toBeHidden();
});
