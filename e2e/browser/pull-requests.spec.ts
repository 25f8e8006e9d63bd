import { expect, test, type Page } from '@playwright/test';
import { resetSandbox, setFaults } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const list = (page: Page) => page.getByRole('region', { name: 'Pull requests' });
const toasts = (page: Page) => page.getByRole('region', { name: /^Messages/ });
// The deployment strip under the files has tabs of its own on tall windows.
const section = (page: Page, name: RegExp) =>
  page.getByRole('tablist', { name: 'Pull request sections' }).getByRole('tab', { name });
const mergeBoxHeading = (page: Page) =>
  page.getByRole('heading', { name: /^(Ready to merge|Merging is blocked|Merged into|Checking)/ });

interface Seeded {
  readonly title: string;
  readonly number: number;
}

/** Opens a pull request of the seeded world on one of its tabs. */
async function openPullRequest(page: Page, { title, number }: Seeded, tab: string) {
  await page.goto(`/pull-requests?status=all&q=${encodeURIComponent(title)}`);
  await list(page)
    .getByRole('listitem')
    .filter({ hasText: new RegExp(`#${number}(?!\\d)`) })
    .getByRole('link', { name: title, exact: true })
    .click();
  await expect(page.getByRole('heading', { level: 1 })).toContainText(`#${number}${title}`);
  await section(page, new RegExp(`^${tab}`)).click();
}

// Numbers repeat across repositories and titles across the world; together they do not.
const LEGACY_ENDPOINT: Seeded = { title: 'Fix legacy v1 charge endpoint', number: 40 };
/** Approved, passing and free of conflicts. */
const READY: Record<'merge' | 'squash' | 'rebase' | 'failing', Seeded> = {
  merge: { title: 'Split journal balance checks on import', number: 35 },
  squash: { title: 'Add overdue invoice reminders', number: 29 },
  rebase: { title: 'Migrate rounding of refunds in minor units', number: 34 },
  failing: { title: 'Remove background job metrics', number: 27 },
};

test('filters the list through the address and opens a pull request', async ({ page }, info) => {
  await signInToShell(page, '/pull-requests');
  await expect(list(page).getByRole('link').first()).toBeVisible();
  await page.screenshot({ path: info.outputPath('list.png') });

  await page.getByRole('radio', { name: /^All/ }).click();
  await expect(page).toHaveURL(/\?status=all$/);
  await page.getByRole('textbox', { name: 'Search pull requests' }).fill('fixtures');
  await expect(page).toHaveURL(/\?status=all&q=fixtures$/);
  const rows = list(page).getByRole('link');
  await expect(rows).toHaveCount(2);
  await expect(rows.first()).toContainText(/fixtures/i);

  await page.getByRole('button', { name: 'Group' }).click();
  await expect(page).toHaveURL(/group=repository/);
  await expect(list(page).getByRole('listitem').first()).toContainText('orbisco');

  await page.goBack();
  await expect(page).toHaveURL(/\?status=all&q=fixtures$/);
  const title = (await rows.first().textContent()) ?? '';
  await rows.first().click();
  await expect(page).toHaveURL(/\/pull-requests\/[0-9a-f-]+$/);
  await expect(page.getByRole('heading', { level: 1 })).toContainText(title);
  await section(page, /^Overview/).click();
  await expect(mergeBoxHeading(page)).toBeVisible();
  await page.screenshot({ path: info.outputPath('detail.png') });
});

test('creates a pull request and lands on it', async ({ page }) => {
  await signInToShell(page, '/pull-requests');
  await page.getByRole('button', { name: 'New pull request' }).first().click();
  const dialog = page.getByRole('dialog', { name: 'New pull request' });
  await dialog.getByRole('combobox', { name: /Repository/ }).click();
  await page.getByRole('option', { name: 'brindlecove/orbisco', exact: true }).click();
  await dialog.getByRole('combobox', { name: 'Source branch' }).click();
  await page.getByRole('option', { name: 'develop', exact: true }).click();
  await expect(dialog.getByText('develop → main')).toBeVisible();
  await expect(dialog.getByText(/^2 commits, \d+ files? changed$/)).toBeVisible();
  await dialog.getByRole('textbox', { name: /Title/ }).fill('Bring develop up to date');
  await dialog
    .getByRole('textbox', { name: 'Description' })
    .fill('## Why\nThe **release** needs it.');
  await dialog.getByRole('radio', { name: 'Preview' }).click();
  await expect(dialog.getByRole('heading', { name: 'Why' })).toBeVisible();
  await dialog.getByRole('button', { name: 'Create pull request' }).click();

  await expect(toasts(page).getByText(/^Pull request #\d+ created$/)).toBeVisible();
  await expect(page).toHaveURL(/\/pull-requests\/[0-9a-f-]+$/);
  await expect(page.getByRole('heading', { level: 1 })).toContainText('Bring develop up to date');
});

test('comments on, approves and asks for changes on pull requests', async ({ page }) => {
  await signInToShell(page);
  await openPullRequest(page, LEGACY_ENDPOINT, 'Reviews');
  const composer = page.getByRole('textbox', { name: 'Leave a review' });
  await composer.fill('Why does the legacy endpoint stay for a release?');
  await page.getByRole('button', { name: 'Comment', exact: true }).click();
  await expect(toasts(page).getByText('Comment posted')).toBeVisible();
  await expect(composer).toHaveValue('');
  const submitted = page.getByRole('region', { name: 'Submitted reviews' });
  await expect(submitted).toContainText('Why does the legacy endpoint stay for a release?');

  await page.getByRole('button', { name: 'Approve', exact: true }).click();
  await expect(toasts(page).getByText('Approved', { exact: true })).toBeVisible();
  await expect(
    page.getByText('You last submitted “Approved”. Submitting again replaces that verdict.'),
  ).toBeVisible();

  await page.getByRole('button', { name: 'More pull-request actions' }).click();
  await page.getByRole('menuitem', { name: 'Request changes' }).click();
  const verdict = page.getByRole('dialog', { name: /^Request changes #\d+$/ });
  await expect(verdict.getByRole('button', { name: 'Request changes' })).toBeDisabled();
  await verdict
    .getByRole('textbox', { name: 'Review summary' })
    .fill('Keep the endpoint until the mobile app moves.');
  await verdict.getByRole('button', { name: 'Request changes' }).click();
  await expect(verdict).toBeHidden();
  await expect(toasts(page).getByText('Changes requested', { exact: true })).toBeVisible();
  await expect(submitted).toContainText('Keep the endpoint until the mobile app moves.');
});

test('edits the title and adds a label', async ({ page }) => {
  await signInToShell(page);
  await openPullRequest(page, LEGACY_ENDPOINT, 'Overview');
  await page.getByRole('button', { name: 'Edit', exact: true }).click();
  const title = page.getByRole('textbox', { name: 'Title' });
  await title.fill('Retire the legacy v1 charge endpoint');
  await page.getByRole('button', { name: 'Save changes' }).click();
  await expect(page.getByRole('heading', { level: 1 })).toContainText(
    'Retire the legacy v1 charge endpoint',
  );
  await expect(toasts(page).getByText('Pull request updated')).toBeVisible();

  await page.getByRole('button', { name: 'Add or remove labels' }).click();
  await page.getByRole('textbox', { name: 'New label name' }).fill('needs-qa');
  await page.keyboard.press('Enter');
  await expect(toasts(page).getByText('Labels updated')).toBeVisible();
  await page.keyboard.press('Escape');
  const labels = page.getByRole('region', { name: 'Labels' });
  await expect(labels.getByText('needs-qa')).toBeVisible();

  await page.reload();
  await expect(page.getByRole('heading', { level: 1 })).toContainText(
    'Retire the legacy v1 charge endpoint',
  );
  await expect(labels.getByText('needs-qa')).toBeVisible();
});

test('merges with each of the three strategies', async ({ page }) => {
  await signInToShell(page);
  await openPullRequest(page, READY.merge, 'Overview');
  await expect(mergeBoxHeading(page)).toHaveText('Ready to merge into main');
  await page.getByRole('button', { name: 'Merge pull request' }).click();
  await expect(toasts(page).getByText(`Merged #${READY.merge.number}`)).toBeVisible();
  await expect(mergeBoxHeading(page)).toHaveText('Merged into main');

  await openPullRequest(page, READY.squash, 'Overview');
  await expect(mergeBoxHeading(page)).toHaveText('Ready to merge into main');
  await page.getByRole('button', { name: 'Choose a merge strategy' }).click();
  await page.getByRole('menuitem', { name: 'Squash and merge' }).click();
  await expect(toasts(page).getByText(`Merged #${READY.squash.number}`)).toBeVisible();
  await expect(mergeBoxHeading(page)).toHaveText('Merged into main');

  await openPullRequest(page, READY.rebase, 'Overview');
  await expect(mergeBoxHeading(page)).toHaveText('Ready to merge into main');
  await page.getByRole('button', { name: 'More pull-request actions' }).click();
  await page.getByRole('menuitem', { name: 'Merge…' }).click();
  const dialog = page.getByRole('dialog', { name: /^Merge #\d+$/ });
  await dialog.getByRole('radio', { name: 'Rebase and merge' }).click();
  await dialog.getByRole('button', { name: 'Rebase and merge' }).click();
  await expect(dialog).toBeHidden();
  await expect(toasts(page).getByText(`Merged #${READY.rebase.number}`)).toBeVisible();
  await expect(mergeBoxHeading(page)).toHaveText('Merged into main');
});

test('a merge the server does not answer puts the pull request back and says so', async ({
  page,
  request,
}) => {
  await signInToShell(page);
  await openPullRequest(page, READY.failing, 'Overview');
  await expect(mergeBoxHeading(page)).toHaveText('Ready to merge into main');
  await setFaults(request, { error_rate: 1 });
  try {
    await page.getByRole('button', { name: 'Merge pull request' }).click();
    await expect(toasts(page).getByText('Merge failed')).toBeVisible();
    await expect(mergeBoxHeading(page)).toHaveText('Ready to merge into main');
    await expect(page.getByRole('heading', { level: 1 }).locator('..')).toContainText('Approved');
  } finally {
    await setFaults(request, { error_rate: 0 });
  }
});
