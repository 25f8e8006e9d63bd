import { expect, test, type Page } from '@playwright/test';
import { resetSandbox, storedSession } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const toasts = (page: Page) => page.getByRole('region', { name: /^Messages/ });

/** The id of a seeded repository, asked of the API with the signed-in session. */
async function repositoryId(page: Page, name: string): Promise<string> {
  const session = await storedSession(page);
  const response = await page.request.get(`/api/v1/repositories?q=${encodeURIComponent(name)}`, {
    headers: { Authorization: `Bearer ${session?.accessToken ?? ''}` },
  });
  const page_ = (await response.json()) as { items: { id: string; name: string }[] };
  const found = page_.items.find((repository) => repository.name === name);
  if (!found) throw new Error(`No seeded repository named ${name}`);
  return found.id;
}

async function openRepository(page: Page, name: string, tab?: string) {
  await page.setViewportSize({ width: 1536, height: 1024 });
  await signInToShell(page);
  const id = await repositoryId(page, name);
  await page.goto(`/repositories/${id}${tab ? `?tab=${tab}` : ''}`);
  // The first screen after sign-in loads its chunk and four lists; a shared machine can be slow.
  await expect(page.getByRole('heading', { level: 1, name })).toBeVisible({ timeout: 15_000 });
  return id;
}

test('shows the overview and every tab of a repository', async ({ page }, info) => {
  test.setTimeout(60_000);
  await openRepository(page, 'orbisco');
  await expect(page.getByRole('region', { name: 'Summary' })).toBeVisible();
  await expect(page.getByRole('region', { name: 'Contributors' })).toContainText('last commit');
  await page.screenshot({ path: info.outputPath('overview.png') });

  const tabs = page.getByRole('tablist', { name: 'Repository sections' });
  await tabs.getByRole('tab', { name: /^Commits/ }).click();
  await expect(page).toHaveURL(/\?tab=commits$/);
  const commits = page.getByRole('list', { name: 'Commits' });
  const sha = (
    await commits.getByRole('button').nth(1).locator('span.font-mono').last().innerText()
  ).trim();
  await page.getByLabel('Search commits').fill(sha.slice(0, 5));
  await expect(commits.getByRole('button')).toHaveCount(1);
  await expect(commits.getByRole('button')).toContainText(sha);
  await commits.getByRole('button').first().click();
  await expect(page.getByRole('region', { name: 'Selected commit' })).toContainText(' changed · ');

  await tabs.getByRole('tab', { name: /^Environments/ }).click();
  await expect(page.getByText('Production', { exact: true }).first()).toBeVisible();
  await page.screenshot({ path: info.outputPath('environments.png') });

  await tabs.getByRole('tab', { name: /^Working copy/ }).click();
  await expect(page.getByText('Desktop app required')).toBeVisible();
  await expect(
    page.getByText('git clone https://github.com/brindlecove/orbisco.git'),
  ).toBeVisible();
});

test('creates, renames and deletes a branch, which the list shows under its family', async ({
  page,
}, info) => {
  // Three mutations, each followed by the lists fetched again, on a shared machine.
  test.setTimeout(90_000);
  await openRepository(page, 'orbisco', 'branches');
  await page.getByRole('button', { name: 'New branch' }).click();
  const create = page.getByRole('dialog', { name: 'New branch' });
  // In a browser the working copy cannot be reached.
  await expect(
    create.getByRole('switch', { name: 'Create it in the working copy too' }),
  ).toBeDisabled();
  await create.getByLabel(/Branch name/).fill('feature/has..dots');
  await create.getByLabel(/Branch name/).press('Enter');
  await expect(create.getByText('Branch names cannot contain "..".')).toBeVisible();
  await create.getByLabel(/Branch name/).fill('feature/e2e-ledger');
  await create.getByRole('button', { name: 'Create branch' }).click();
  await expect(toasts(page)).toContainText('Created feature/e2e-ledger');

  const list = page.getByRole('list', { name: 'Branches in orbisco' });
  await page.getByLabel('Filter branches').fill('e2e-ledger');
  await expect(list.getByText('feature/', { exact: true })).toBeVisible();
  await expect(list.getByRole('button', { name: 'feature/e2e-ledger', exact: true })).toBeVisible();
  await page.screenshot({ path: info.outputPath('branches.png') });

  await list.getByRole('button', { name: 'Actions for feature/e2e-ledger' }).click();
  await page.getByRole('menuitem', { name: 'Rename…' }).click();
  const rename = page.getByRole('dialog', { name: 'Rename branch' });
  await rename.getByLabel(/New name/).fill('fix/e2e-ledger');
  await rename.getByRole('button', { name: 'Rename branch' }).click();
  await expect(toasts(page)).toContainText('Renamed to fix/e2e-ledger');

  await page.getByLabel('Filter branches').fill('e2e-ledger');
  await expect(list.getByRole('button', { name: 'feature/e2e-ledger', exact: true })).toHaveCount(
    0,
  );
  await list.getByRole('button', { name: 'Actions for fix/e2e-ledger' }).click();
  await page.getByRole('menuitem', { name: 'Delete…' }).click();
  const remove = page.getByRole('dialog', { name: 'Delete fix/e2e-ledger?' });
  await expect(remove).toContainText('has no commits that are missing from main');
  await remove.getByRole('button', { name: 'Delete branch' }).click();
  await expect(toasts(page)).toContainText('Deleted fix/e2e-ledger');
  await expect(page.getByText('No branch matches that filter')).toBeVisible();
});

test('shows a failed branch list with Retry while the rest of the page works', async ({ page }) => {
  test.setTimeout(60_000);
  let fail = true;
  await page.route(/\/api\/v1\/repositories\/[^/]+\/branches/, (route) =>
    fail && route.request().method() === 'GET'
      ? route.fulfill({
          status: 503,
          contentType: 'application/json',
          body: JSON.stringify({
            error: { code: 'SERVICE_UNAVAILABLE', message: 'Branches are resting.' },
          }),
        })
      : route.fallback(),
  );
  await openRepository(page, 'orbisco', 'branches');
  await expect(page.getByText('Could not load branches')).toBeVisible();
  await expect(page.getByText('Branches are resting.')).toBeVisible();
  await page.getByRole('tab', { name: /^Commits/ }).click();
  await expect(page.getByRole('list', { name: 'Commits' })).toBeVisible();
  await page.getByRole('tab', { name: /^Branches/ }).click();
  fail = false;
  await page.getByRole('button', { name: 'Retry' }).click();
  await expect(page.getByRole('list', { name: 'Branches in orbisco' })).toBeVisible();
});
