import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { accountButton, signInToShell } from '../support/shell';

/** The dashboard's heading greets the signed-in user. */
const dashboardHeading = (page: Page) =>
  page.getByRole('heading', { level: 1, name: /^Good (night|morning|afternoon|evening), / });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const sections = (page: Page) => page.getByRole('navigation', { name: 'Sections' });
const tree = (page: Page) => page.getByRole('region', { name: 'Repositories' });
const messages = (page: Page) => page.getByRole('region', { name: /^Messages/ });
const titleSearch = (page: Page) =>
  page.getByRole('textbox', { name: 'Search anything — opens the command palette' });

/** The entry of one repository in the sidebar tree. */
const treeEntry = (page: Page, name: string) =>
  tree(page)
    .getByRole('listitem')
    .filter({ has: page.getByRole('button', { name, exact: true }) });

async function press(page: Page, ...keys: string[]) {
  for (const key of keys) await page.keyboard.press(key);
}

test('navigates with the sidebar and with the key sequences', async ({ page }) => {
  await signInToShell(page);
  await sections(page).getByRole('link', { name: 'Projects' }).click();
  await expect(page).toHaveURL(/\/projects$/);
  await expect(sections(page).getByRole('link', { name: 'Projects' })).toHaveAttribute(
    'aria-current',
    'page',
  );

  await press(page, 'g', 'h');
  await expect(page).toHaveURL(/\/$/);
  await expect(dashboardHeading(page)).toBeVisible();

  await press(page, 'g', 'd');
  await expect(page).toHaveURL(/\/deployments$/);
  await page.keyboard.press('Shift+?');
  await expect(page).toHaveURL(/\/settings\/keyboard$/);
  // The settings row stays current in every section.
  await expect(sections(page).getByRole('link', { name: 'Settings' })).toHaveAttribute(
    'aria-current',
    'page',
  );
});

test('a pause of 1.3 s between the keys of a sequence does not navigate', async ({ page }) => {
  await signInToShell(page, '/issues');
  await page.keyboard.press('g');
  await page.waitForTimeout(1_300);
  await page.keyboard.press('h');
  // Had the late "h" finished a sequence, the dashboard would be in the history by now.
  await press(page, 'g', 'a');
  await expect(page).toHaveURL(/\/activity$/);
  await page.goBack();
  await expect(page).toHaveURL(/\/issues$/);
});

test('keys typed into a text field stay there, but Ctrl+B still works', async ({ page }) => {
  await signInToShell(page, '/issues');
  await titleSearch(page).click();
  const input = page.getByRole('dialog', { name: 'Command palette' }).getByRole('combobox');
  await expect(input).toBeFocused();

  await input.pressSequentially('g h');
  await expect(input).toHaveValue('g h');
  await expect(page).toHaveURL(/\/issues$/);

  const collapsed = () =>
    page.evaluate(() => {
      const stored = JSON.parse(localStorage.getItem('vantor.tarnhold.ui') ?? '{}') as {
        state?: { sidebarCollapsed?: boolean };
      };
      return stored.state?.sidebarCollapsed ?? false;
    });
  expect(await collapsed()).toBe(false);
  await page.keyboard.press('Control+b');
  await expect.poll(collapsed).toBe(true);
  await expect(input).toHaveValue('g h');
});

test('the title bar search hands the first typed character to the palette', async ({ page }) => {
  await signInToShell(page);
  await page.keyboard.press('/');
  await expect(titleSearch(page)).toBeFocused();
  await page.keyboard.press('d');
  const palette = page.getByRole('dialog', { name: 'Command palette' });
  await expect(palette.getByRole('combobox')).toHaveValue('d');
  await page.keyboard.press('Escape');
  await expect(palette).toBeHidden();

  // The hand-over is used once: the next opening starts empty.
  await page.keyboard.press('Control+k');
  await expect(palette.getByRole('combobox')).toHaveValue('');
});

test('the repository tree shows branches, opens one and switches the repository', async ({
  page,
}) => {
  await signInToShell(page);
  const orbisco = treeEntry(page, 'orbisco');
  const current = tree(page).locator('[aria-current="true"]');

  // The remembered repository is open at first, on its default branch, listed first.
  await expect(orbisco.getByRole('button', { name: 'orbisco', exact: true })).toHaveAttribute(
    'aria-expanded',
    'true',
  );
  await expect(current).toHaveCount(1);
  await expect(current).toContainText('main');
  const branches = orbisco.getByRole('list').getByRole('listitem');
  await expect(branches.first()).toContainText('main');

  // Six branches and the button for the rest, then all of them and the way back.
  const more = orbisco.getByRole('button', { name: /^more… \(\d+\)$/ });
  const hidden = Number(/\((\d+)\)/.exec((await more.textContent()) ?? '')?.[1]);
  await expect(branches).toHaveCount(7);
  await more.click();
  await expect(branches).toHaveCount(6 + hidden + 1);
  await orbisco.getByRole('button', { name: 'Show less' }).click();
  await expect(branches).toHaveCount(7);

  await orbisco.getByRole('button', { name: /^develop\b/ }).click();
  await expect(page).toHaveURL(/\/repositories\/[^/?]+\?branch=develop$/);
  const orbiscoUrl = page.url();
  await expect(current).toHaveCount(1);
  await expect(current).toContainText('develop');

  // A branch of another repository moves the selection there.
  const billing = treeEntry(page, 'orbisco-billing');
  await billing.getByRole('button', { name: 'orbisco-billing', exact: true }).click();
  await billing.getByRole('button', { name: /^main\b/ }).click();
  await expect(page).toHaveURL(/\/repositories\/[^/?]+\?branch=main$/);
  expect(page.url().split('?')[0]).not.toBe(orbiscoUrl.split('?')[0]);
  await expect(current).toHaveCount(1);
  await expect(billing.locator('[aria-current="true"]')).toContainText('main');

  // The actions menu opens a repository without a branch.
  await treeEntry(page, 'orbisco-infra').hover();
  await page.getByRole('button', { name: 'Actions for orbisco-infra' }).click();
  await page.getByRole('menuitem', { name: 'Open repository' }).click();
  await expect(page).toHaveURL(/\/repositories\/[^/?]+$/);
  await expect(page.getByRole('heading', { level: 1, name: 'orbisco-infra' })).toBeVisible();
});

test('notifications created on the platform arrive live', async ({ page, request }) => {
  await signInToShell(page);
  const bell = page.getByRole('banner').getByRole('button', { name: /^Notifications, / });
  await expect(bell).toHaveAccessibleName(/^Notifications, \d+ unread$/);
  const unread = async () =>
    Number(/(\d+)/.exec((await bell.getAttribute('aria-label')) ?? '')?.[1]);
  const before = await unread();

  // A colleague's comment that mentions the user: a mention, and a comment on the thread.
  const created = await request.post('/__sandbox/activity', { data: { kind: 'mention' } });
  expect(created.ok()).toBe(true);

  await expect.poll(unread).toBeGreaterThan(before);
  const toastTitle = messages(page).getByText(/mentioned you in #\d+/);
  await expect(toastTitle).toBeVisible();
  const title = (await toastTitle.textContent()) ?? '';

  await page.keyboard.press('Control+Shift+N');
  const panel = page.getByRole('dialog', { name: 'Notifications' });
  await expect(panel.getByText(`${await unread()} new`)).toBeVisible();
  await expect(panel.getByRole('button', { name: `Mention: ${title}` })).toBeVisible();
});

test('an unknown address shows the not-found view inside the shell', async ({ page }) => {
  await signInToShell(page, '/no/such/place');
  await expect(page.getByText('Nothing lives at this address')).toBeVisible();
  await expect(sections(page)).toBeVisible();
  await page.getByRole('link', { name: 'Back to dashboard' }).click();
  await expect(page).toHaveURL(/\/$/);
  await expect(dashboardHeading(page)).toBeVisible();
});

test('"/settings" becomes "/settings/general" without staying in the history', async ({ page }) => {
  await signInToShell(page, '/issues');
  await page.goto('/settings');
  await expect(page).toHaveURL(/\/settings\/general$/);
  await page.goBack();
  await expect(page).toHaveURL(/\/issues$/);
});

test('a screen whose code fails to load shows the route error view', async ({ page }) => {
  await signInToShell(page);
  await page.route('**/assets/activity-page-*.js', (route) => route.abort());
  await press(page, 'g', 'a');
  await expect(page.getByText('This screen could not be opened')).toBeVisible();
  await expect(page.getByRole('button', { name: 'Retry' })).toBeVisible();

  await page.getByRole('button', { name: 'Go to dashboard' }).click();
  await expect(page).toHaveURL(/\/$/);
  await expect(dashboardHeading(page)).toBeVisible();
});

test('the account menu switches the theme', async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 1536, height: 1024 });
  await signInToShell(page);
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await page.screenshot({ path: testInfo.outputPath('shell-dark.png') });

  await accountButton(page).click();
  await page.getByRole('menuitem', { name: 'Theme' }).click();
  await page.getByRole('menuitemradio', { name: 'Light' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
  await page.screenshot({ path: testInfo.outputPath('shell-light.png') });

  await page.reload();
  await expect(accountButton(page)).toBeVisible();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
});

test('signing out from the account menu ends the session', async ({ page }) => {
  await signInToShell(page);
  await accountButton(page).click();
  await page.getByRole('menuitem', { name: 'Sign out' }).click();
  await expect(page).toHaveURL(/\/login$/);
  await expect(messages(page).getByText('Signed out', { exact: true })).toBeVisible();
  await expect(
    messages(page).getByText('Your session was cleared on this device.', { exact: true }),
  ).toBeVisible();
  await expect(messages(page).getByRole('button', { name: 'Sign back in' })).toBeVisible();
});
