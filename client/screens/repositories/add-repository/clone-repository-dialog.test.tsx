import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Repository } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { localPathStore } from '../../../core/stores';
import { ToastProvider, useToasts } from '../../../core/toast';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubAnswer } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { HostRejection, installFakeGitHost, type FakeCommand } from '../../../test/fake-git-host';
import { renderWithProviders } from '../../../test/render-with-providers';
import { CloneRepositoryDialog } from './clone-repository-dialog';
import { cloneBlockingReason, type CloneDraft } from './clone-rules';

const URL = 'https://github.com/brindlecove-org/signal-relay.git';

const projects = {
  status: 200,
  body: {
    items: [{ id: 'p1', organization_id: 'o1', name: 'Orbisco', slug: 'orbisco', description: '' }],
    total: 1,
    page: 1,
    has_more: false,
  },
};

const created = {
  status: 201,
  body: { id: 'r9', full_name: 'brindlecove-org/signal-relay', name: 'signal-relay' },
};

function ToastTitles() {
  return (
    <ul aria-label="Toasts">
      {useToasts().map((toast) => (
        <li key={toast.id}>
          {toast.title} — {toast.description}
        </li>
      ))}
    </ul>
  );
}

function setUp({
  register = () => created,
  git,
  folder = '/home/mara/src',
  repository = null,
}: {
  register?: () => StubAnswer;
  git?: Record<string, FakeCommand>;
  folder?: string;
  repository?: Repository | null;
} = {}) {
  const seen = stubApi({ 'GET /projects': () => projects, 'POST /repositories': register });
  const host = git ? installFakeGitHost({ 'plugin:dialog|open': () => folder, ...git }) : undefined;
  const onOpenChange = vi.fn();
  renderWithProviders(
    <ToastProvider>
      <CloneRepositoryDialog
        open
        onOpenChange={onOpenChange}
        defaultUrl={`  ${URL} `}
        repository={repository}
      />
      <ToastTitles />
    </ToastProvider>,
  );
  return { seen, host, onOpenChange };
}

const registrations = (seen: { method: string; body: unknown }[]) =>
  seen.filter((request) => request.method === 'POST').map((request) => request.body);

async function chooseFolderAndClone() {
  const dialog = screen.getByRole('dialog', { name: 'Clone repository' });
  await userEvent.click(within(dialog).getByRole('button', { name: 'Choose…' }));
  expect(await within(dialog).findByText('/home/mara/src/signal-relay')).toBeInTheDocument();
  await waitFor(() => expect(within(dialog).getByRole('combobox')).toHaveTextContent('Orbisco'));
  await userEvent.click(within(dialog).getByRole('button', { name: 'Clone repository' }));
  return dialog;
}

let remove: (() => void) | undefined;

describe('CloneRepositoryDialog', { timeout: 30_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    localStorage.clear();
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({ status: 'ready', organizationId: 'o1', projectId: 'p1' });
  });
  afterEach(() => {
    remove?.();
    remove = undefined;
    vi.unstubAllGlobals();
    authStore.setState({ isAuthenticated: false, status: 'idle' } as never);
    workspaceStore.setState({ organizationId: null, projectId: null });
  });

  it('in a browser registers the trimmed address without cloning', async () => {
    const { seen, onOpenChange } = setUp();
    const dialog = screen.getByRole('dialog', { name: 'Clone repository' });
    expect(within(dialog).getByRole('textbox', { name: 'Destination folder' })).toBeDisabled();
    expect(within(dialog).getByText(`git clone ${URL}`)).toBeInTheDocument();
    await waitFor(() => expect(within(dialog).getByRole('combobox')).toHaveTextContent('Orbisco'));
    await userEvent.click(within(dialog).getByRole('button', { name: 'Add repository' }));
    await waitFor(() => expect(onOpenChange).toHaveBeenCalledWith(false));
    expect(registrations(seen)).toEqual([
      { project_id: 'p1', name: 'signal-relay', clone_url: URL, private: true },
    ]);
    expect(screen.getByText(/Added brindlecove-org\/signal-relay/)).toHaveTextContent(
      'Registered without a local working copy',
    );
    expect(localPathStore.get('r9')).toBeNull();
  });

  it('registers nothing when the clone fails, and shows the host failure', async () => {
    const { seen, host, onOpenChange } = setUp({
      git: {
        git_clone: () =>
          new HostRejection({ code: 'GIT_ERROR', message: 'destination path already exists' }),
      },
    });
    remove = host?.remove;
    const dialog = await chooseFolderAndClone();
    const alert = await within(dialog).findByRole('alert');
    expect(alert).toHaveTextContent('Clone failed');
    expect(alert).toHaveTextContent('destination path already exists');
    expect(alert).toHaveTextContent('GIT_ERROR');
    expect(host?.gitCalls()).toEqual([
      ['git_clone', { url: URL, destination: '/home/mara/src/signal-relay' }],
    ]);
    expect(registrations(seen)).toEqual([]);
    expect(onOpenChange).not.toHaveBeenCalled();
  });

  it('keeps no local path when registering fails after the clone', async () => {
    const { host, onOpenChange } = setUp({
      register: () =>
        apiFailure(409, 'CONFLICT', 'Orbisco already has a repository named signal-relay.'),
      git: { git_clone: () => ({ path: '/home/mara/src/signal-relay' }) },
    });
    remove = host?.remove;
    const dialog = await chooseFolderAndClone();
    const alert = await within(dialog).findByRole('alert');
    expect(alert).toHaveTextContent('Could not register the repository');
    expect(alert).toHaveTextContent('CONFLICT · request req-409');
    expect(localPathStore.get('r9')).toBeNull();
    expect(onOpenChange).not.toHaveBeenCalled();
  });

  it.each([
    ['the path the host reports', '/mnt/clones/signal-relay', '/mnt/clones/signal-relay'],
    ['the target path when the host reports none', '', '/home/mara/src/signal-relay'],
  ])('records %s for the new repository', async (_case, reported, recorded) => {
    const { seen, host, onOpenChange } = setUp({
      git: { git_clone: () => ({ path: reported }) },
    });
    remove = host?.remove;
    await chooseFolderAndClone();
    await waitFor(() => expect(onOpenChange).toHaveBeenCalledWith(false));
    expect(localPathStore.get('r9')).toBe(recorded);
    expect(registrations(seen)).toHaveLength(1);
    expect(screen.getByText(/Cloned brindlecove-org\/signal-relay/)).toHaveTextContent(recorded);
  });

  it('links the clone of a listed repository to it instead of registering it again', async () => {
    const listed = { id: 'r3', full_name: 'brindlecove-org/signal-relay' } as Repository;
    const { seen, host, onOpenChange } = setUp({
      repository: listed,
      git: { git_clone: () => ({ path: '/home/mara/src/signal-relay' }) },
    });
    remove = host?.remove;
    await chooseFolderAndClone();
    await waitFor(() => expect(onOpenChange).toHaveBeenCalledWith(false));
    expect(registrations(seen)).toEqual([]);
    expect(localPathStore.get('r3')).toBe('/home/mara/src/signal-relay');
  });

  it('shows the latest progress while cloning and stops listening when it ends', async () => {
    let finish: (value: unknown) => void = () => undefined;
    const { host } = setUp({
      git: {
        git_clone: () =>
          new Promise((resolve) => {
            finish = resolve;
          }),
      },
    });
    remove = host?.remove;
    const dialog = await chooseFolderAndClone();
    const bar = await within(dialog).findByRole('progressbar', { name: 'Clone progress' });
    expect(bar).not.toHaveAttribute('aria-valuenow');
    expect(within(dialog).getByText('working…')).toBeInTheDocument();
    await waitFor(() => expect(host?.listenerCount()).toBe(1));
    host?.emitProgress({ operation: 'Receiving objects', progress: 0.5, message: '5/10' });
    host?.emitProgress({ operation: 'Resolving deltas', progress: 97.6 });
    expect(await within(dialog).findByText('98%')).toBeInTheDocument();
    expect(bar).toHaveAttribute('aria-valuenow', '98');
    expect(within(dialog).getByText('Resolving deltas')).toBeInTheDocument();
    expect(within(dialog).getByRole('button', { name: 'Cancel' })).toBeDisabled();
    finish({ path: '/home/mara/src/signal-relay' });
    await waitFor(() => expect(host?.listenerCount()).toBe(0));
  });
});

describe('cloneBlockingReason', () => {
  const draft: CloneDraft = { url: URL, folder: '/src', projectId: 'p1' };
  it.each<[string, Partial<CloneDraft>, boolean, string | null]>([
    [
      'a bad address first',
      { url: 'nope', projectId: null, folder: '' },
      true,
      'Use an https://, ssh://, git:// or user@host:path URL.',
    ],
    [
      'no project next',
      { projectId: null, folder: '' },
      true,
      'Choose the project this repository belongs to.',
    ],
    [
      'no folder in the desktop app',
      { folder: '  ' },
      true,
      'Choose where the clone should be written.',
    ],
    ['no folder in a browser', { folder: '' }, false, null],
    ['a complete draft', {}, true, null],
  ])('reports %s', (_case, change, desktop, reason) => {
    expect(cloneBlockingReason({ ...draft, ...change }, desktop)).toBe(reason);
  });
});
