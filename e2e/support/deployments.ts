import { expect, type Page } from '@playwright/test';
import { signInToShell } from './shell';

/** Signs in to the deployments screen and widens its time window to every seeded run. */
export async function openAllDeployments(page: Page) {
  await signInToShell(page, '/deployments');
  const all = page.getByRole('radiogroup', { name: 'Time range' }).getByRole('radio', {
    name: 'All',
  });
  await all.click();
  await expect(all).toHaveAttribute('aria-checked', 'true');
}
