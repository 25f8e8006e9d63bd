import { expect, test, type Page } from '@playwright/test';
import { resetSandbox } from '../support/sandbox';
import { signInToShell } from '../support/shell';

test.use({ viewport: { width: 1440, height: 960 } });

test.beforeEach(async ({ request }) => {
  // Signing in and building the list take much of the default time on a busy machine.
  test.slow();
  await resetSandbox(request);
});

const toasts = (page: Page) => page.getByRole('region', { name: /^Messages/ });
// A card is a group with its repository's link; a disabled control's reason is a group too.
const cards = (page: Page) =>
  page
    .getByRole('list', { name: 'Repositories' })
    .getByRole('group')
    .filter({ has: page.getByRole('link') });

async function openList(page: Page) {
  await signInToShell(page, '/repositories');
  await expect(page.getByRole('heading', { name: 'Repositories', level: 1 })).toBeVisible();
  await expect(cards(page).first()).toBeVisible();
}

test('filters the list, switches layout and registers a repository in the browser', async ({
  page,
}, info) => {
  await openList(page);
  await page.screenshot({ path: info.outputPath('repositories-grid.png'), fullPage: true });
  const total = await cards(page).count();
  await expect(page.getByText(new RegExp(`^${total} repositor(y|ies)$`))).toBeVisible();

  // In a browser nothing can be fetched, whatever the repository.
  const orbisco = cards(page).filter({
    has: page.getByRole('link', { name: 'orbisco', exact: true }),
  });
  await expect(orbisco.getByRole('button', { name: 'Sync orbisco' })).toBeDisabled();

  // The current project narrows the list; once a project is chosen the shortcut goes.
  const onlyCurrent = page.getByRole('button', { name: 'Only the current project' });
  await onlyCurrent.click();
  await expect(onlyCurrent).toBeHidden();
  await expect(page.getByRole('combobox', { name: 'Filter by project' })).not.toHaveText(
    'All projects',
  );
  await page.getByRole('textbox', { name: 'Search repositories' }).fill('zzz-nothing');
  await expect(page.getByText('No repository matches')).toBeVisible();
  await page.getByRole('button', { name: 'Clear filters' }).click();
  await expect(cards(page)).toHaveCount(total);
  await expect(page.getByRole('combobox', { name: 'Filter by project' })).toHaveText(
    'All projects',
  );
  await expect(page.getByRole('textbox', { name: 'Search repositories' })).toHaveValue('');

  await page.getByRole('radio', { name: 'List' }).click();
  const rows = page.getByRole('list', { name: 'Repositories' }).getByRole('group');
  await expect(rows.first()).toBeVisible();
  await expect(rows.first()).toHaveCSS('height', '56px');
  await page.screenshot({ path: info.outputPath('repositories-list.png') });

  await page.getByRole('button', { name: 'Clone repository' }).first().click();
  const dialog = page.getByRole('dialog', { name: 'Clone repository' });
  const url = dialog.getByRole('textbox', { name: 'Repository URL' });
  await expect(url).toBeFocused();
  await expect(dialog.getByRole('textbox', { name: 'Destination folder' })).toBeDisabled();
  await expect(dialog.getByRole('button', { name: 'Choose…' })).toBeDisabled();
  await expect(dialog.getByText('git clone <url>')).toBeVisible();

  await url.fill('https://github.com/brindlecove-org/my repo.git');
  await url.blur();
  await expect(dialog.getByText('A clone URL cannot contain spaces.')).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Add repository' })).toBeDisabled();

  await url.fill('git@github.com:brindlecove-org/lantern-docs.git');
  await expect(dialog.getByText('Clones as brindlecove-org/lantern-docs')).toBeVisible();
  await expect(
    dialog.getByText('git clone git@github.com:brindlecove-org/lantern-docs.git'),
  ).toBeVisible();
  await page.screenshot({ path: info.outputPath('clone-dialog-browser.png') });
  await dialog.getByRole('button', { name: 'Add repository' }).click();
  await expect(dialog).toBeHidden({ timeout: 15_000 });
  await expect(toasts(page).getByText(/^Added .+\/lantern-docs$/)).toBeVisible();
  await expect(toasts(page).getByText('Registered without a local working copy')).toBeVisible();
  await expect(page.getByRole('link', { name: 'lantern-docs', exact: true })).toBeVisible();
});

test('adds a repository from the sidebar and opens it', async ({ page }) => {
  await openList(page);
  await page.getByRole('button', { name: 'New repository' }).click();
  const dialog = page.getByRole('dialog', { name: 'New repository' });
  const name = dialog.getByRole('textbox', { name: 'Name' });
  const create = dialog.getByRole('button', { name: 'Create repository' });
  await expect(name).toBeFocused();
  await name.fill('a'.repeat(65));
  await expect(create).toBeDisabled();
  await name.fill('team/api');
  await expect(create).toBeDisabled();
  await name.fill('billing-worker');
  await dialog.getByRole('textbox', { name: 'Clone URL' }).fill('ftp://nowhere');
  await expect(create).toBeDisabled();
  await dialog.getByRole('textbox', { name: 'Clone URL' }).fill('');
  await name.press('Enter');
  await expect(dialog).toBeHidden({ timeout: 15_000 });
  await expect(page).toHaveURL(/\/repositories\/[0-9a-f-]{36}$/);
  await expect(toasts(page).getByText('Repository added')).toBeVisible();
});

/**
 * A desktop host stand-in, installed before the client's scripts: the folder picker answers
 * /home/mara/src, a clone reports progress and succeeds once `finishClone` is called, a fetch
 * succeeds.
 */
function installDesktopHost(page: Page) {
  return page.addInitScript(() => {
    const callbacks = new Map<number, (data: unknown) => void>();
    const listeners = new Map<number, number>();
    let next = 1;
    const emit = (payload: unknown) => {
      for (const [id, handler] of listeners) {
        callbacks.get(handler)?.({ event: 'git://progress', id, payload });
      }
    };
    const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
    const commands: Record<string, (args: Record<string, unknown>) => Promise<unknown>> = {
      'plugin:event|listen': (args) => {
        const id = next++;
        listeners.set(id, args.handler as number);
        return Promise.resolve(id);
      },
      'plugin:event|unlisten': (args) => {
        listeners.delete(args.eventId as number);
        return Promise.resolve(null);
      },
      'plugin:dialog|open': () => Promise.resolve('/home/mara/src'),
      git_clone: async (args) => {
        await wait(300);
        emit({ operation: 'Receiving objects', progress: 0.42, message: '420/1000' });
        // The clone ends when the test says so.
        await new Promise((resolve) => Object.assign(window, { finishClone: resolve }));
        return { path: args.destination };
      },
      git_fetch: () => Promise.resolve({ ahead: 0, behind: 3, message: '' }),
    };
    Object.assign(window, {
      __VANTOR_HOST__: {
        invoke: (command: string, args: Record<string, unknown> = {}) =>
          commands[command]?.(args) ?? Promise.resolve(null),
        transformCallback: (callback: (data: unknown) => void) => {
          const id = next++;
          callbacks.set(id, callback);
          return id;
        },
        unregisterCallback: (id: number) => callbacks.delete(id),
        metadata: { currentWindow: { label: 'main' } },
        os: { platform: 'linux' },
      },
    });
  });
}

test('clones to a chosen folder in the desktop app, then syncs the new working copy', async ({
  page,
}, info) => {
  await installDesktopHost(page);
  await openList(page);
  await page.getByRole('button', { name: 'Clone repository' }).first().click();
  const dialog = page.getByRole('dialog', { name: 'Clone repository' });
  await expect(
    dialog.getByText('The clone is written to this machine and linked to the project you pick.'),
  ).toBeVisible();
  await dialog
    .getByRole('textbox', { name: 'Repository URL' })
    .fill('https://github.com/brindlecove-org/signal-relay.git');
  await dialog.getByRole('button', { name: 'Choose…' }).click();
  await expect(dialog.getByRole('textbox', { name: 'Destination folder' })).toHaveValue(
    '/home/mara/src',
  );
  await expect(dialog.getByText('/home/mara/src/signal-relay', { exact: true })).toBeVisible();

  await dialog.getByRole('button', { name: 'Clone repository' }).click();
  const progress = dialog.getByRole('progressbar', { name: 'Clone progress' });
  await expect(progress).toHaveAttribute('aria-valuenow', '42');
  await expect(dialog.getByText('Receiving objects — 420/1000')).toBeVisible();
  await page.screenshot({ path: info.outputPath('clone-progress.png') });
  // A running clone keeps the dialog open.
  await page.keyboard.press('Escape');
  await expect(dialog).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Cancel' })).toBeDisabled();

  await page.evaluate(() => (window as unknown as { finishClone: () => void }).finishClone());
  await expect(dialog).toBeHidden({ timeout: 15_000 });
  await expect(toasts(page).getByText(/^Cloned .+\/signal-relay$/)).toBeVisible();
  const card = cards(page).filter({
    has: page.getByRole('link', { name: 'signal-relay', exact: true }),
  });
  await expect(card.getByRole('button', { name: 'Clone' })).toBeDisabled();
  const sync = card.getByRole('button', { name: 'Sync signal-relay' });
  await expect(sync).toBeEnabled();
  await sync.click();
  await expect(toasts(page).getByText('Fetched signal-relay')).toBeVisible();
  await expect(toasts(page).getByText('3 behind · 0 ahead')).toBeVisible();
});
