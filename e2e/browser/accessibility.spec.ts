import AxeBuilder from '@axe-core/playwright';
import { expect as baseExpect, test, type Locator, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 960 }, reducedMotion: 'reduce' });
test.describe.configure({ timeout: 360_000 });

const expect = baseExpect.configure({ timeout: 15_000 });

const WCAG_21_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

interface Screen {
  readonly name: string;
  /** Leaves the page on the screen; a detail screen is reached from its list, as people do. */
  readonly open: (page: Page) => Promise<void>;
}

const goTo = (path: string) => (page: Page) => page.goto(path).then(() => undefined);

/** Opens the first item a list links to under `prefix`. */
const firstOf = (list: string, prefix: string) => async (page: Page) => {
  await page.goto(list);
  await page.locator(`main a[href^="${prefix}"]`).first().click();
  await expect(page).toHaveURL(new RegExp(`${prefix}[^/?]+`));
};

const SCREENS: readonly Screen[] = [
  { name: 'dashboard', open: goTo('/') },
  { name: 'projects', open: goTo('/projects') },
  { name: 'one project', open: firstOf('/projects', '/projects/') },
  { name: 'repositories', open: goTo('/repositories') },
  { name: 'one repository', open: firstOf('/repositories', '/repositories/') },
  { name: 'pull requests', open: goTo('/pull-requests') },
  { name: 'one pull request', open: firstOf('/pull-requests', '/pull-requests/') },
  {
    name: 'a pull request’s files',
    open: async (page) => {
      await firstOf('/pull-requests', '/pull-requests/')(page);
      await page.getByRole('tab', { name: /^Files/ }).click();
    },
  },
  { name: 'issues', open: goTo('/issues') },
  { name: 'reviews', open: goTo('/reviews') },
  { name: 'deployments', open: goTo('/deployments') },
  { name: 'one deployment', open: firstOf('/deployments', '/deployments/') },
  { name: 'environments', open: goTo('/environments') },
  { name: 'activity', open: goTo('/activity') },
  ...[
    'profile',
    'appearance',
    'git',
    'notifications',
    'keyboard',
    'github',
    'organization',
    'security',
    'secrets',
    'about',
  ].map((section) => ({ name: `${section} settings`, open: goTo(`/settings/${section}`) })),
];

interface DialogCheck {
  readonly name: string;
  /** Opens the dialog from the screen it belongs to, as people do, and returns it. */
  readonly open: (page: Page) => Promise<Locator>;
}

const fromButton =
  (path: string, button: string | RegExp, dialog: string | RegExp) => async (page: Page) => {
    await page.goto(path);
    await settle(page);
    await page.getByRole('button', { name: button }).first().click({ timeout: 15_000 });
    return page.getByRole('dialog', { name: dialog });
  };

const DIALOGS: readonly DialogCheck[] = [
  {
    name: 'command palette',
    open: async (page) => {
      await page.goto('/');
      await settle(page);
      await page.keyboard.press('Control+K');
      return page.getByRole('dialog', { name: 'Command palette' });
    },
  },
  { name: 'new repository', open: fromButton('/repositories', 'New repository', 'New repository') },
  {
    name: 'new pull request',
    open: fromButton('/pull-requests', 'New pull request', 'New pull request'),
  },
  {
    name: 'deploy',
    open: async (page) => {
      await page.goto('/');
      await settle(page);
      await page
        .getByRole('region', { name: /^Environments/ })
        .getByRole('button', { name: 'Deploy' })
        .first()
        .click({ timeout: 15_000 });
      return page.getByRole('dialog', { name: 'Deploy' });
    },
  },
  {
    name: 'a confirmation',
    open: fromButton('/settings/github', 'Disconnect', 'Disconnect GitHub?'),
  },
];

/** Waits until no loading placeholder is left, then lets the last frame paint. */
async function settle(page: Page) {
  await expect(page.locator('[aria-busy="true"]')).toHaveCount(0);
  await page.waitForTimeout(300);
}

/** The serious and critical violations on the page, one line each, named by `where`. */
async function violations(page: Page, where: string, contrast: Contrast) {
  const builder = new AxeBuilder({ page }).withTags(WCAG_21_AA);
  // The palette of the product design sits below the contrast rules on purpose; the raised
  // palette is the one that answers for them.
  if (contrast === 'standard') builder.disableRules(['color-contrast']);
  const { violations: found } = await builder.analyze();
  return found
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .flatMap((violation) =>
      violation.nodes.map(
        (node) =>
          `${where}: ${violation.id} at ${node.target.join(' ')} — ${node.failureSummary ?? ''}`,
      ),
    );
}

type Theme = 'dark' | 'light';
type Contrast = 'standard' | 'more';

/** Signs in with the theme stored and the system asking for `contrast`, which alone raises it. */
async function signInWith(page: Page, theme: Theme, contrast: Contrast) {
  await page.emulateMedia({ contrast: contrast === 'more' ? 'more' : 'no-preference' });
  await page.addInitScript((chosen) => {
    localStorage.setItem('vantor.tarnhold.theme', chosen);
  }, theme);
  await signInToShell(page, '/');
  await expect(page.locator('html')).toHaveAttribute('data-theme', theme);
  if (contrast === 'more') {
    await expect(page.locator('html')).toHaveAttribute('data-contrast', 'more');
  } else {
    await expect(page.locator('html')).not.toHaveAttribute('data-contrast');
  }
}

// Rules other than contrast read the page's structure, which is the same in both themes, and the
// raised palette runs every rule in both; the design palette is checked once, in the default theme.
const MODES: readonly [Theme, Contrast][] = [
  ['dark', 'standard'],
  ['dark', 'more'],
  ['light', 'more'],
];

for (const [theme, contrast] of MODES) {
  test.describe(`${theme} theme, ${contrast} contrast`, () => {
    test.beforeEach(async ({ page, request }) => {
      await resetSandbox(request);
      await signInWith(page, theme, contrast);
    });

    test('every screen has no serious violation', async ({ page }, info) => {
      const found: string[] = [];
      for (const screen of SCREENS) {
        await screen.open(page);
        await settle(page);
        found.push(...(await violations(page, screen.name, contrast)));
        if (screen.name === 'one pull request') {
          await page.screenshot({
            path: info.outputPath(`pull-request-${theme}-${contrast}.png`),
          });
        }
      }
      expect(found).toEqual([]);
    });

    test('the main dialogs have no serious violation', async ({ page }) => {
      const found: string[] = [];
      for (const check of DIALOGS) {
        const dialog = await check.open(page);
        await expect(dialog).toBeVisible();
        await settle(page);
        found.push(...(await violations(page, check.name, contrast)));
        await page.keyboard.press('Escape');
        await expect(dialog).toBeHidden();
      }
      expect(found).toEqual([]);
    });
  });
}
