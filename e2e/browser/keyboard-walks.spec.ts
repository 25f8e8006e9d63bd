import { expect as baseExpect, test, type Locator, type Page } from '@playwright/test';
import { resetSandbox, seededUser } from '../support/sandbox';
import { accountButton, organizationSwitcher } from '../support/shell';

// No test here touches the mouse: every step is a key press, as for someone who cannot point.
test.use({ viewport: { width: 1440, height: 960 }, reducedMotion: 'reduce' });
test.describe.configure({ timeout: 120_000 });

const expect = baseExpect.configure({ timeout: 15_000 });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

/** Whether the focused element draws a ring, an outline or a changed border someone can see. */
function focusIndicator(page: Page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (!(element instanceof HTMLElement) || element === document.body) return 'nothing focused';
    const shows = (node: Element) => {
      const style = getComputedStyle(node);
      return (
        (style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0) ||
        style.boxShadow !== 'none'
      );
    };
    // A text field shows focus on the box around it.
    const box = element.closest('.focus-within\\:ring-2');
    if (shows(element) || (box !== null && shows(box))) return 'visible';
    return `no visible focus on ${element.outerHTML.slice(0, 160)}`;
  });
}

/**
 * Presses Tab (or Shift+Tab) until `target` has focus, checking at every stop that focus is
 * visible; fails after `limit` presses.
 */
async function tabTo(page: Page, target: Locator, { back = false, limit = 80 } = {}) {
  for (let press = 0; press < limit; press += 1) {
    if (await target.evaluate((node) => node === document.activeElement).catch(() => false)) {
      return;
    }
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
    // The engine paints the ring on the next frame.
    await expect.poll(() => focusIndicator(page)).toBe('visible');
  }
  throw new Error(`Tab did not reach ${target.toString()} in ${limit} presses`);
}

async function signInByKeyboard(page: Page) {
  await page.goto('/');
  await expect(page).toHaveURL(/\/login$/);
  await tabTo(page, page.getByLabel('Email', { exact: true }));
  await page.keyboard.type(seededUser.email);
  await tabTo(page, page.getByLabel('Password', { exact: true }));
  await page.keyboard.type(seededUser.password);
  await page.keyboard.press('Enter');
  await expect(accountButton(page)).toBeVisible();
  await expect(organizationSwitcher(page)).toBeVisible();
}

test('signs in and moves between screens with the keyboard alone', async ({ page }) => {
  await signInByKeyboard(page);
  const sections = page.getByRole('navigation').getByRole('link', { name: 'Deployments' });
  await tabTo(page, sections);
  await page.keyboard.press('Enter');
  await expect(page).toHaveURL(/\/deployments$/);
  await expect(sections).toHaveAttribute('aria-current', 'page');
});

test('opens a pull request from the list and approves it with the keyboard alone', async ({
  page,
}) => {
  await signInByKeyboard(page);
  const title = 'Fix legacy v1 charge endpoint';
  await page.goto(`/pull-requests?status=all&q=${encodeURIComponent(title)}`);
  // The list is one Tab stop; the arrows walk its rows and Enter follows a row's link.
  const list = page.getByRole('list', { name: 'Pull request rows' });
  await tabTo(page, list.locator('[role="listitem"][tabindex="0"]'));
  const link = page.getByRole('link', { name: title, exact: true });
  const focusedRow = list.locator('[role="listitem"]:focus');
  for (
    let press = 0;
    press < 8 && (await focusedRow.filter({ has: link }).count()) === 0;
    press += 1
  ) {
    await page.keyboard.press('ArrowDown');
  }
  await expect(focusedRow.filter({ has: link })).toHaveCount(1);
  await expect.poll(() => focusIndicator(page)).toBe('visible');
  await page.keyboard.press('Enter');
  await expect(page.getByRole('heading', { level: 1 })).toContainText(title);

  // The section tabs follow the arrow keys, as a tab list does.
  const tabs = page.getByRole('tablist', { name: 'Pull request sections' });
  const reviews = tabs.getByRole('tab', { name: /^Reviews/ });
  await tabTo(page, tabs.getByRole('tab', { selected: true }));
  for (
    let press = 0;
    press < 8 && !(await reviews.evaluate((tab) => tab === document.activeElement));
    press += 1
  ) {
    await page.keyboard.press('ArrowRight');
  }
  await expect(reviews).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(reviews).toHaveAttribute('aria-selected', 'true');

  await tabTo(page, page.getByRole('button', { name: 'Approve', exact: true }));
  await page.keyboard.press('Enter');
  await expect(
    page.getByRole('region', { name: /^Messages/ }).getByText('Approved', { exact: true }),
  ).toBeVisible();
  await expect(
    page.getByText('You last submitted “Approved”. Submitting again replaces that verdict.'),
  ).toBeVisible();
});

test('starts a deployment from the dashboard with the keyboard alone', async ({ page }) => {
  await signInByKeyboard(page);
  const card = page
    .getByRole('region', { name: /^Environments/ })
    .getByRole('listitem')
    .filter({ has: page.getByRole('link', { name: 'Development', exact: true }) });
  const deploy = card.getByRole('button', { name: 'Deploy' });
  await tabTo(page, deploy);
  await page.keyboard.press('Enter');

  const dialog = page.getByRole('dialog', { name: 'Deploy' });
  await expect(dialog).toBeVisible();
  await expect(dialog.getByRole('combobox', { name: 'Environment' })).toHaveText(/^Development · /);
  // Focus stays inside the dialog however far Tab goes.
  for (let press = 0; press < 25; press += 1) {
    await page.keyboard.press('Tab');
    await expect
      .poll(() => dialog.evaluate((node) => node.contains(document.activeElement)))
      .toBe(true);
  }
  // Escape closes it; the button that opened it opens it again.
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
  await tabTo(page, deploy, { back: true });
  await page.keyboard.press('Enter');
  await expect(dialog).toBeVisible();
  await tabTo(page, dialog.getByRole('button', { name: 'Deploy' }));
  await page.keyboard.press('Enter');
  await expect(dialog).toBeHidden();
  await expect(
    page.getByRole('region', { name: /^Messages/ }).getByText(/^Deploying .+ to Development$/),
  ).toBeVisible();
});

test('turns on raised contrast from Appearance with the keyboard alone', async ({ page }) => {
  await signInByKeyboard(page);
  await page.goto('/settings/appearance');
  const setting = page.getByRole('switch', { name: 'Increase contrast' });
  await expect(setting).not.toBeChecked();
  await tabTo(page, setting);
  await page.keyboard.press('Space');
  await expect(setting).toBeChecked();
  await expect(page.locator('html')).toHaveAttribute('data-contrast', 'more');
  // The raised muted text is lighter than the palette's on the dark theme.
  const muted = await page.evaluate(() =>
    getComputedStyle(document.documentElement).getPropertyValue('--text-muted').trim(),
  );
  expect(muted).toBe('#9fa6b2');

  await page.reload();
  await expect(page.locator('html')).toHaveAttribute('data-contrast', 'more');
});

test('walks a virtual list past the rows it has rendered', async ({ page }) => {
  await signInByKeyboard(page);
  await page.goto('/settings/keyboard');
  const list = page.getByRole('list', { name: 'Shortcuts' });
  const row = (place: number | string) => list.locator(`[aria-posinset="${place}"]`);
  await tabTo(page, row(1));
  await page.keyboard.press('ArrowDown');
  await expect(row(2)).toBeFocused();

  const count = await row(1).getAttribute('aria-setsize');
  expect(Number(count)).toBeGreaterThan(20);
  await expect(row(count ?? '')).toHaveCount(0);
  await page.keyboard.press('End');
  await expect(row(count ?? '')).toBeFocused();
  await page.keyboard.press('Home');
  await expect(row(1)).toBeFocused();

  // The controls inside the rows are reached by the arrows, not by Tab: one press leaves the list.
  await page.keyboard.press('Tab');
  await expect
    .poll(() => list.evaluate((node) => node.contains(document.activeElement)))
    .toBe(false);
  await page.keyboard.press('Shift+Tab');
  await expect(row(1)).toBeFocused();
});
