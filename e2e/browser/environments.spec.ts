import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 960 } });

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

const toast = (page: Page, title: string) =>
  page.getByRole('region', { name: /^Messages/ }).getByText(title, { exact: true });

async function choose(page: Page, select: string, option: string) {
  const field = page.getByRole('dialog').getByRole('combobox', { name: select });
  await field.focus();
  await page.keyboard.press('Enter');
  const item = page.getByRole('option', { name: option, exact: true });
  await item.focus();
  await page.keyboard.press('Enter');
  await expect(field).toHaveText(option);
}

const SECRET = 'whsec_e2e_0123456789abcdef';

test('creates and edits a target, adds a variable, creates an environment and deploys it', async ({
  page,
}, info) => {
  test.setTimeout(90_000);
  await signInToShell(page, '/environments');
  await expect(page.getByRole('heading', { name: 'Environments', level: 1 })).toBeVisible();
  await expect(page.getByRole('region', { name: 'Production' })).toBeVisible();
  await page.screenshot({ path: info.outputPath('environments-dark.png'), fullPage: true });

  // A webhook target, signed locally before it is saved.
  const targets = page.getByRole('region', { name: 'Deployment targets' });
  await targets.getByRole('button', { name: 'New target' }).click();
  const form = page.getByRole('dialog', { name: 'New deployment target' });
  await form.getByRole('textbox', { name: 'Name' }).fill('Edge receiver');
  await choose(page, 'Target kind', 'Custom Webhook');
  await form.getByRole('textbox', { name: 'Endpoint URL' }).fill('https://hooks.corvane.io/deploy');
  await form.getByLabel('Signing secret').fill(SECRET);
  await form.getByRole('button', { name: 'Send test payload' }).click();
  await expect(form.getByText('Signed request')).toBeVisible();
  await expect(form.getByText(/sha256=[0-9a-f]{64}/)).toBeVisible();
  await page.screenshot({ path: info.outputPath('target-form.png') });
  await form.getByRole('button', { name: 'Create target' }).click();
  await expect(toast(page, 'Edge receiver created')).toBeVisible();
  await expect(form).toBeHidden();
  await expect(targets.getByText('https://hooks.corvane.io/deploy')).toBeVisible();

  // Editing: the secret is never shown back, and left empty it stays as it was.
  await targets.getByRole('button', { name: 'Edit Edge receiver' }).click();
  const edit = page.getByRole('dialog', { name: 'Edit Edge receiver' });
  await expect(edit.getByLabel('Signing secret')).toHaveValue('');
  await expect(edit.getByText('Leave empty to keep the current signing secret.')).toBeVisible();
  await edit
    .getByRole('textbox', { name: 'Endpoint URL' })
    .fill('https://hooks.corvane.io/v2/deploy');
  await edit.getByRole('button', { name: 'Save changes' }).click();
  await expect(toast(page, 'Edge receiver updated')).toBeVisible();
  await expect(targets.getByText('https://hooks.corvane.io/v2/deploy')).toBeVisible();
  expect(await page.content()).not.toContain(SECRET);

  // A new environment bound to that target.
  await page.getByRole('button', { name: 'New environment' }).first().click();
  const create = page.getByRole('dialog', { name: 'New environment' });
  await create.getByRole('textbox', { name: 'Name' }).fill('Staging EU');
  await expect(create.getByRole('textbox', { name: 'Slug' })).toHaveValue('staging-eu');
  await choose(page, 'Environment kind', 'Staging');
  await choose(page, 'Deployment target', 'Edge receiver · Custom Webhook');
  await expect(create.getByText(/Routes as https:\/\/staging-eu\./)).toBeVisible();
  await create.getByRole('button', { name: 'Create environment' }).click();
  await expect(page.getByRole('dialog')).toBeHidden();
  const card = page.getByRole('article', { name: 'Staging EU' });
  await expect(card).toBeVisible();
  await expect(card).toContainText('Edge receiver · Custom Webhook');
  await expect(card).toContainText('Never deployed');

  // A variable of the new environment.
  await card.getByRole('button', { name: 'Staging EU', exact: true }).click();
  const detail = page.getByRole('dialog', { name: 'Staging EU' });
  await detail.getByRole('tab', { name: 'Variables' }).click();
  await detail.getByRole('button', { name: 'Add variable' }).click();
  const add = page.getByRole('dialog', { name: 'Add variable' });
  await add.getByRole('textbox', { name: 'Name' }).fill('api_token');
  await add.getByLabel('Value').fill('tok_e2e_value');
  await add.getByRole('button', { name: 'Add variable' }).click();
  await expect(toast(page, 'API_TOKEN added')).toBeVisible();
  await expect(
    detail.getByText('10 variables · 5 encrypted. Values are write-only.'),
  ).toBeVisible();
  await expect(detail.getByRole('button', { name: 'Remove API_TOKEN' })).toBeVisible();
  await detail.getByRole('tab', { name: 'Overview' }).click();
  await page.screenshot({ path: info.outputPath('detail-dark.png') });
  await detail.getByRole('button', { name: 'Close' }).click();
  await expect(detail).toBeHidden();

  // Deploying it.
  await card.getByRole('button', { name: 'Deploy' }).click();
  await expect(toast(page, 'Deploying Staging EU')).toBeVisible();
  await expect(card.getByText('Last deploy')).toBeVisible();
  await expect(card.getByRole('button', { name: 'Deploy' })).toBeDisabled();

  await page.evaluate(() => localStorage.setItem('vantor.tarnhold.theme', 'light'));
  await page.reload();
  await expect(page.getByRole('article', { name: 'Staging EU' })).toBeVisible();
  await page.screenshot({ path: info.outputPath('environments-light.png'), fullPage: true });
});
