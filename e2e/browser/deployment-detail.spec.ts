import { expect, test, type APIRequestContext, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { openAllDeployments } from '../support/deployments';

const NARROW = { width: 1100, height: 900 };

const toasts = (page: Page) => page.getByRole('region', { name: /^Messages/ });
const log = (page: Page) => page.getByRole('log', { name: 'Deployment logs' });
const shownLines = async (page: Page) => {
  const text = (await page.getByText(/^\d+ lines? shown/).textContent()) ?? '';
  return Number(/^(\d+)/.exec(text)?.[1] ?? Number.NaN);
};

/** A colleague starts a run on one of the environments, slowly enough to be watched. */
async function startColleagueRun(request: APIRequestContext) {
  const simulation = await request.post('/__sandbox/simulation', {
    data: { pace: 0.5, failure_rate: 0 },
  });
  expect(simulation.ok()).toBe(true);
  const activity = await request.post('/__sandbox/activity', { data: { kind: 'deployment' } });
  expect(((await activity.json()) as { happened: string | null }).happened).toMatch(/ deployed /);
}

/** Opens the newest run from the list, on a window narrow enough to go to its own screen. */
async function openNewestRun(page: Page) {
  await page.setViewportSize(NARROW);
  await openAllDeployments(page);
  const newest = page.getByRole('listbox', { name: 'Deployments' }).getByRole('option').first();
  await expect(newest).toContainText(/(Queued|Preparing|Building|Deploying|Health check),/);
  await newest.click();
  await expect(page).toHaveURL(/\/deployments\/[0-9a-f-]+$/);
}

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

test('follows the live log of a running run, cancels it and rolls back', async ({
  page,
  request,
}, info) => {
  test.setTimeout(90_000);
  await startColleagueRun(request);
  await openNewestRun(page);

  await expect(page.getByText('Streaming from the runner')).toBeVisible();
  await expect(log(page)).toContainText(/Deploying \S+@[0-9a-f]{7} to /);
  await expect(page.getByRole('button', { name: 'Follow' })).toHaveAttribute(
    'aria-pressed',
    'true',
  );
  const before = await shownLines(page);
  await expect.poll(() => shownLines(page), { timeout: 30_000 }).toBeGreaterThan(before);
  await expect(page.getByText(/^\d+ lines shown · streaming$/)).toBeVisible();
  await expect(page.getByRole('button', { name: 'Redeploy' })).toBeDisabled();
  await expect(page.getByRole('button', { name: 'Rollback' })).toBeDisabled();
  await page.screenshot({ path: info.outputPath('running.png'), fullPage: true });

  await page.getByRole('button', { name: 'Cancel' }).click();
  await expect(toasts(page).getByText('Deployment cancelled')).toBeVisible();
  await expect(page.getByRole('heading', { level: 1 })).toBeVisible();
  await expect(page.getByText('Cancelled', { exact: true }).first()).toBeVisible();
  await expect(page.getByText('Complete log for this run')).toBeVisible();
  await expect(log(page)).toContainText('Cancelled by mquill');
  await expect(page.getByRole('button', { name: 'Cancel' })).toBeDisabled();
  await expect(page.getByRole('button', { name: 'Redeploy' })).toBeEnabled();
  await page.screenshot({ path: info.outputPath('cancelled.png'), fullPage: true });

  // The cancelled run can still be rolled back; the new run opens in its place.
  const address = page.url();
  await page.getByRole('button', { name: 'Rollback' }).click();
  const dialog = page.getByRole('dialog', { name: /^Roll \S+ back\?$/ });
  await expect(dialog.getByRole('region', { name: 'Rolling back to' })).toContainText(
    /[0-9a-f]{7} · /,
  );
  await dialog.getByRole('button', { name: /^Roll back / }).click();
  await expect(toasts(page).getByText('Rollback started')).toBeVisible();
  await expect(toasts(page).getByText(/ is returning to [0-9a-f]{7}$/)).toBeVisible();
  await expect(page).not.toHaveURL(address);
  await expect(dialog).toBeHidden();
  await expect(page.getByText('Streaming from the runner')).toBeVisible();
});

test('reports a redeploy the API refuses and stays on the run', async ({ page, request }, info) => {
  test.setTimeout(90_000);
  await startColleagueRun(request);
  await openNewestRun(page);

  // An earlier run of the same environment cannot be deployed again while this one runs.
  const earlier = page.getByRole('list', { name: 'Earlier runs' }).getByRole('link').first();
  await earlier.click();
  await expect(page.getByText('Complete log for this run')).toBeVisible();
  const address = page.url();
  await page.getByRole('button', { name: 'Redeploy' }).click();
  await expect(toasts(page).getByText('Could not start the deployment')).toBeVisible();
  await expect(toasts(page).getByText(/is already running/)).toBeVisible();
  expect(page.url()).toBe(address);
  await expect(page.getByRole('button', { name: 'Redeploy' })).toBeEnabled();
  await page.screenshot({ path: info.outputPath('refused.png'), fullPage: true });
});
