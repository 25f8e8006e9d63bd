import { expect as baseExpect, test, type Page } from '@playwright/test';
import { resetSandbox, signInWithPassword } from '../support/sandbox';
import { accountButton } from '../support/shell';

test.use({ viewport: { width: 1440, height: 960 } });
test.describe.configure({ timeout: 120_000 });

// Every step waits on the sandbox and a re-render; a machine shared with other builds is slow.
const expect = baseExpect.configure({ timeout: 15_000 });

/** Signs in from the sign-in screen of `path`, with this file's patience. */
async function signInToShell(page: Page, path: string) {
  await page.goto(path);
  await expect(page).toHaveURL(/\/login$/);
  await signInWithPassword(page);
  await expect(accountButton(page)).toBeVisible();
}

test.beforeEach(async ({ request }) => {
  await resetSandbox(request);
});

/** Picks an option of a select; the select shows `shown` afterwards (the stored value). */
async function chooseOption(
  page: Page,
  field: ReturnType<Page['getByRole']>,
  option: string,
  shown = option,
) {
  await field.focus();
  await page.keyboard.press('Enter');
  const item = page.getByRole('option', { name: option, exact: true });
  await item.focus();
  await page.keyboard.press('Enter');
  await expect(field).toHaveText(shown);
}

test('opens a section by its alias and moves between sections with the section list', async ({
  page,
}, info) => {
  await signInToShell(page, '/settings/Members');
  const nav = page.getByRole('navigation', { name: 'Settings sections' });
  await expect(page.getByRole('heading', { name: 'Organization', level: 2 })).toBeFocused();
  await expect(nav.getByRole('link', { name: 'Organization' })).toHaveAttribute(
    'aria-current',
    'page',
  );
  await expect(page.getByRole('region', { name: 'Members' })).toContainText('people can access');
  await page.screenshot({ path: info.outputPath('settings-organization.png'), fullPage: true });

  await nav.getByRole('link', { name: 'Keyboard' }).click();
  await expect(page).toHaveURL(/\/settings\/keyboard$/);
  await page.getByRole('textbox', { name: 'Search shortcuts' }).fill('g p');
  const list = page.getByRole('region', { name: 'Shortcut list' });
  await expect(list.getByText('Go to projects')).toBeVisible();
  await expect(list.getByText('Go to issues')).toHaveCount(0);

  await page.goto('/settings/nowhere');
  await expect(page.getByRole('heading', { name: 'Profile', level: 2 })).toBeVisible();
});

test('invites a member, changes a role, removes the member and keeps the invitation on this device', async ({
  page,
}, info) => {
  await signInToShell(page, '/settings/organization');
  const members = page.getByRole('region', { name: 'Members' });
  await expect(members).toContainText('people can access this organization.');
  const count = async () =>
    Number(/(\d+) people/.exec((await members.textContent()) ?? '')?.[1] ?? Number.NaN);
  const before = await count();

  await members.getByRole('button', { name: 'Invite member' }).click();
  const dialog = page.getByRole('dialog', { name: 'Invite a member' });
  await dialog.getByRole('textbox', { name: 'Email address' }).fill('someone@gmail.com');
  await dialog.getByRole('button', { name: 'Send invitation' }).click();
  await expect(dialog.getByRole('alert')).toContainText('Personal addresses');

  await dialog.getByRole('textbox', { name: 'Email address' }).fill('new.hire@brindlecove');
  await dialog.getByRole('button', { name: 'Send invitation' }).click();
  await expect(dialog.getByRole('alert')).toHaveText('Enter a valid email address.');

  await dialog.getByRole('textbox', { name: 'Email address' }).fill(' new.hire@brindlecove.dev ');
  await chooseOption(page, dialog.getByRole('combobox', { name: 'Invitation role' }), 'Reviewer');
  await dialog.getByRole('button', { name: 'Send invitation' }).click();
  await expect(dialog).toBeHidden();
  await expect.poll(count).toBe(before + 1);
  const invitations = page.getByRole('region', { name: 'Invitations' });
  await expect(invitations.getByRole('row', { name: /new\.hire@brindlecove\.dev/ })).toContainText(
    'reviewer',
  );

  await members.getByRole('textbox', { name: 'Search members' }).fill('new.hire');
  const role = members.getByRole('combobox', { name: 'Role for new-hire' });
  await expect(role).toHaveText('Reviewer');
  await chooseOption(page, role, 'Developer');
  await page.reload();
  await members.getByRole('textbox', { name: 'Search members' }).fill('new.hire');
  await expect(members.getByRole('combobox', { name: 'Role for new-hire' })).toHaveText(
    'Developer',
  );
  await page.screenshot({ path: info.outputPath('settings-members.png'), fullPage: true });

  // The last owner cannot step down: the server says why and the select keeps the stored role.
  await members.getByRole('textbox', { name: 'Search members' }).fill('mquill');
  const mine = members.getByRole('combobox', { name: 'Role for Mara Quill' });
  await chooseOption(page, mine, 'Admin', 'Owner');
  await expect(
    page.getByRole('region', { name: /^Messages/ }).getByText('Mara Quill is still Owner'),
  ).toBeVisible();

  await members.getByRole('textbox', { name: 'Search members' }).fill('new.hire');
  await members.getByRole('button', { name: 'Remove new-hire from Brindlecove' }).click();
  const confirm = page.getByRole('dialog', { name: 'Remove new-hire?' });
  await confirm.getByRole('button', { name: 'Remove member' }).click();
  await expect(confirm).toBeHidden();
  await expect(members.getByText('No members match that search')).toBeVisible();
  // The invitation is a record of this device and stays after the member left.
  await invitations
    .getByRole('button', { name: 'Revoke the invitation to new.hire@brindlecove.dev' })
    .click();
  await expect(invitations.getByRole('row', { name: /new\.hire/ })).toContainText('revoked');
});

test('offers no member changes to a viewer', async ({ page }) => {
  await page.goto('/settings/organization');
  await page.getByLabel('Email', { exact: true }).fill('ines.viewer@brindlecove.dev');
  await page.getByLabel('Password', { exact: true }).fill('tarnhold-viewer');
  await page.getByRole('button', { name: 'Sign in' }).click();
  const members = page.getByRole('region', { name: 'Members' });
  await expect(members.getByRole('combobox', { name: 'Role for Amara Osei' })).toBeDisabled();
  await expect(members.getByRole('button', { name: 'Invite member' })).toBeDisabled();
  await expect(
    members.getByRole('button', { name: 'Remove Amara Osei from Brindlecove' }),
  ).toBeDisabled();
});

test('scales the window, keeps the choice across a restart and validates the profile', async ({
  page,
}, info) => {
  await signInToShell(page, '/settings/appearance');
  await page
    .getByRole('radiogroup', { name: 'Interface size' })
    .getByRole('radio', { name: '16px' })
    .click();
  const zoom = () => page.evaluate(() => document.documentElement.style.getPropertyValue('zoom'));
  await expect.poll(zoom).toBe('1.2308');
  await page.screenshot({ path: info.outputPath('settings-appearance.png'), fullPage: true });
  await page.reload();
  await expect.poll(zoom).toBe('1.2308');
  await page.getByRole('button', { name: 'Reset' }).click();
  await expect.poll(zoom).toBe('1');

  await page
    .getByRole('navigation', { name: 'Settings sections' })
    .getByRole('link', { name: 'Profile' })
    .click();
  const avatar = page.getByRole('textbox', { name: 'Avatar URL' });
  await avatar.fill('ftp://files.example/me.png');
  await page.getByRole('button', { name: 'Save changes' }).click();
  await expect(
    page.getByText('Enter an http(s) URL, or leave empty to use initials'),
  ).toBeVisible();
  await avatar.fill('');
  await page.getByRole('textbox', { name: 'Name' }).fill('Mara Q. Quill');
  await page.getByRole('button', { name: 'Save changes' }).click();
  await expect(page.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();
  await page.reload();
  await expect(page.getByRole('textbox', { name: 'Name' })).toHaveValue('Mara Q. Quill');
});
