import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const toasts = (page: Page) => page.getByRole('region', { name: /^Messages/ });

// An open pull request of the seeded world with a failing check, messages with bodies and
// finished runs to a preview environment that still exists.
const PULL_REQUEST = { title: 'Remove health check endpoint for the worker', number: 148 };

async function openTab(page: Page, tab: string) {
  await page.setViewportSize({ width: 1536, height: 1024 });
  await signInToShell(page, '/pull-requests');
  await page.goto(`/pull-requests?status=all&q=${encodeURIComponent(PULL_REQUEST.title)}`);
  await page
    .getByRole('region', { name: 'Pull requests' })
    .getByRole('listitem')
    .filter({ hasText: new RegExp(`#${PULL_REQUEST.number}(?!\\d)`) })
    .getByRole('link', { name: PULL_REQUEST.title, exact: true })
    .click();
  await expect(page.getByRole('heading', { level: 1 })).toContainText(PULL_REQUEST.title);
  // The deployment strip under the files has tabs of its own, such as its run's checks.
  await page
    .getByRole('tablist', { name: 'Pull request sections' })
    .getByRole('tab', { name: new RegExp(`^${tab}`) })
    .click();
}

test('re-runs a failed check, which waits in Queued at once', async ({ page }, info) => {
  await openTab(page, 'Checks');
  await expect(page.getByRole('heading', { name: /^\d+ of \d+ checks failed$/ })).toBeVisible();
  await page.screenshot({ path: info.outputPath('checks.png') });

  const failing = page.getByRole('region', { name: 'Failing' });
  const rerun = failing.getByRole('button', { name: /^Re-run / }).first();
  const name = ((await rerun.getAttribute('aria-label')) ?? '').replace(/^Re-run /, '');
  await rerun.click();

  const queued = page.getByRole('region', { name: 'Queued' });
  await expect(queued.getByText(name, { exact: true })).toBeVisible();
  await expect(toasts(page).getByText(`Re-running ${name}`)).toBeVisible();
  await expect(
    queued.getByRole('button', { name: `Re-run ${name}` }).or(
      page.getByRole('region', { name: 'In progress' }).getByRole('button', {
        name: `Re-run ${name}`,
      }),
    ),
  ).toBeDisabled();
});

test('opens the full message of a commit', async ({ page }, info) => {
  await openTab(page, 'Commits');
  const commits = page.getByRole('list', { name: 'Commits' });
  await expect(page.getByRole('heading', { name: /^\d+ commits?$/ })).toBeVisible();

  const show = commits.getByRole('button', { name: 'Show the full commit message' }).first();
  const controlled = (await show.getAttribute('aria-controls')) ?? '';
  await show.click();
  await expect(commits.getByRole('button', { name: 'Hide commit message' })).toHaveAttribute(
    'aria-expanded',
    'true',
  );
  await expect(page.locator(`[id="${controlled}"]`)).toBeVisible();
  await expect(page.locator(`[id="${controlled}"]`)).not.toBeEmpty();
  await page.screenshot({ path: info.outputPath('commits.png') });
});

test('redeploys a finished run to its environment', async ({ page }, info) => {
  await openTab(page, 'Deployments');
  const heading = page.getByRole('heading', { name: /^\d+ deployments?$/ });
  await expect(heading).toBeVisible();
  const before = Number(((await heading.textContent()) ?? '').split(' ')[0]);
  await page.screenshot({ path: info.outputPath('deployments.png') });

  const redeploy = page
    .getByRole('list', { name: 'Deployments' })
    .getByRole('button', { name: /^Redeploy / })
    .first();
  const [, sha = '', environment = ''] =
    /^Redeploy (\w+) to (.+)$/.exec((await redeploy.getAttribute('aria-label')) ?? '') ?? [];
  await redeploy.click();

  await expect(toasts(page).getByText(`Deploying to ${environment}`)).toBeVisible();
  await expect(toasts(page).getByText(new RegExp(` · ${sha}$`))).toBeVisible();
  // The new run joins the list and cannot be redeployed while it runs.
  await expect(page.getByRole('heading', { name: `${before + 1} deployments` })).toBeVisible();
});
