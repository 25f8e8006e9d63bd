import { expect, type Page } from '@playwright/test';
import { seededUser, signInWithPassword } from './sandbox';

/** The title bar's account button of the signed-in seeded user. */
export function accountButton(page: Page) {
  return page
    .getByRole('banner')
    .getByRole('button', { name: `Account: ${seededUser.name}. Open account menu` });
}

/** The organization switcher once the workspace has settled on the seeded organization. */
export function organizationSwitcher(page: Page) {
  return page.getByRole('button', { name: 'Organization: Brindlecove. Switch organization' });
}

/** Signs in from the sign-in screen and waits until the shell shows the resolved workspace. */
export async function signInToShell(page: Page, path = '/') {
  await page.goto(path);
  await expect(page).toHaveURL(/\/login$/);
  await signInWithPassword(page);
  await expect(accountButton(page)).toBeVisible();
  await expect(organizationSwitcher(page)).toBeVisible();
}
