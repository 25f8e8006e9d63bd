import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { buildSettings } from '../../../../core/config';
import type { DeploymentTarget } from '@vantor/contract';
import { apiFailure, stubApi, type StubAnswer } from '../../../../test/api-stub';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { renderScreen } from '../../../../test/render-with-toasts';
import { fixedIds } from '../../../../test/deployment-fixtures';
import { deploymentTarget } from '../../../../test/environment-fixtures';
import { DeploymentTargetForm } from './deployment-target-form';

const SECRET = 'whsec_0123456789abcdef';
const toasts = () => screen.getByLabelText('Toasts');

function Harness({ target }: { target: DeploymentTarget | null }) {
  const [open, setOpen] = useState(true);
  return (
    <>
      <p>{open ? 'form open' : 'form closed'}</p>
      <DeploymentTargetForm
        open={open}
        onOpenChange={setOpen}
        projectId={fixedIds.project}
        projectSlug="orbisco"
        target={target}
      />
    </>
  );
}

function renderForm(target: DeploymentTarget | null = null) {
  return renderScreen(<Harness target={target} />);
}

const echo = (status: number) => (request: { body: unknown }) =>
  ({ status, body: { ...deploymentTarget(), ...(request.body as object) } }) as StubAnswer;

/** Pastes rather than types: the text is what matters here, not each key. */
async function fill(field: HTMLElement, text: string) {
  const user = userEvent.setup();
  await user.click(field);
  await user.paste(text);
}

async function chooseKind(label: string) {
  const user = userEvent.setup();
  await user.click(screen.getByRole('combobox', { name: 'Target kind' }));
  await user.click(await screen.findByRole('option', { name: label }));
}

describe('DeploymentTargetForm', () => {
  beforeEach(() => {
    installDomStandIns();
    if (!('scrollIntoView' in Element.prototype)) {
      Object.assign(Element.prototype, { scrollIntoView: () => undefined });
    }
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('creates a webhook target with the filled settings only, once the secret is long enough', async () => {
    const user = userEvent.setup();
    const seen = stubApi({ 'POST /deployment-targets': echo(201) });
    renderForm();
    await fill(screen.getByRole('textbox', { name: 'Name' }), '  Edge receiver ');
    await chooseKind('Custom Webhook');
    expect(screen.getByText(/POSTs a signed payload/)).toBeInTheDocument();
    await fill(screen.getByRole('textbox', { name: 'Endpoint URL' }), 'https://r.example/deploy');
    const secret = screen.getByLabelText('Signing secret');
    expect(secret).toHaveAttribute('type', 'password');

    await fill(secret, SECRET.slice(0, 15));
    const create = screen.getByRole('button', { name: 'Create target' });
    expect(create).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Send test payload' })).toBeDisabled();
    expect(
      screen.getByText(/Fix the endpoint and secret first: Use at least 16 characters/),
    ).toBeInTheDocument();

    await user.type(secret, SECRET.slice(15));
    expect(screen.getByRole('button', { name: 'Send test payload' })).toBeEnabled();
    await user.click(create);

    expect(await within(toasts()).findByText('Edge receiver created')).toBeInTheDocument();
    expect(screen.getByText('form closed')).toBeInTheDocument();
    expect(seen.at(-1)?.body).toEqual({
      project_id: fixedIds.project,
      name: 'Edge receiver',
      kind: 'custom_webhook',
      strategy: 'rolling',
      // The docker registry default carried over; the blank image is left out.
      config: {
        endpoint: 'https://r.example/deploy',
        secret: SECRET,
        registry: buildSettings.registryHost,
      },
    });
  }, 15_000);

  it('keeps what was typed and shows the error when saving fails', async () => {
    const user = userEvent.setup();
    stubApi({
      'POST /deployment-targets': () =>
        apiFailure(422, 'VALIDATION_ERROR', 'The host is unreachable.'),
    });
    renderForm();
    await fill(screen.getByRole('textbox', { name: 'Name' }), 'Primary host');
    await fill(screen.getByRole('textbox', { name: 'Host' }), 'prod-1.example');
    await user.click(screen.getByRole('button', { name: 'Create target' }));

    expect(await screen.findByRole('alert')).toHaveTextContent('The host is unreachable.');
    expect(screen.getByText('form open')).toBeInTheDocument();
    expect(screen.getByRole('textbox', { name: 'Name' })).toHaveValue('Primary host');
    expect(screen.getByRole('textbox', { name: 'Host' })).toHaveValue('prod-1.example');
    // Creating offers no other way out than trying again.
    expect(screen.queryByRole('button', { name: 'Save as a new target' })).toBeNull();
  });

  it.each([404, 405])(
    'explains an API without updates (%i) and saves the values as a new target instead',
    async (status) => {
      const user = userEvent.setup();
      const target = deploymentTarget({ name: 'Primary host' });
      const seen = stubApi({
        [`PATCH /deployment-targets/${target.id}`]: () =>
          apiFailure(status, 'NOT_FOUND', 'No such route'),
        'POST /deployment-targets': echo(201),
      });
      renderForm(target);
      expect(screen.getByRole('heading', { name: 'Edit Primary host' })).toBeInTheDocument();
      const replicas = screen.getByRole('textbox', { name: 'Replicas' });
      await user.clear(replicas);
      await user.type(replicas, '3');
      await user.click(screen.getByRole('button', { name: 'Save changes' }));

      expect(await screen.findByRole('alert')).toHaveTextContent(
        'This API build does not implement PATCH /deployment-targets/:id yet. Save the configuration as a new target instead.',
      );
      await user.click(screen.getByRole('button', { name: 'Save as a new target' }));
      expect(await within(toasts()).findByText('Primary host created')).toBeInTheDocument();
      expect(seen.at(-1)).toMatchObject({
        method: 'POST',
        body: { kind: 'docker', config: { replicas: '3', host: 'prod-1.example' } },
      });
    },
  );

  it('shows another update failure as it came', async () => {
    const user = userEvent.setup();
    const target = deploymentTarget({ name: 'Primary host' });
    stubApi({
      [`PATCH /deployment-targets/${target.id}`]: () =>
        apiFailure(403, 'FORBIDDEN', 'You need the maintainer role.'),
    });
    renderForm(target);
    await user.click(screen.getByRole('button', { name: 'Save changes' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('You need the maintainer role.');
  });

  it('starts the secret empty, keeps the stored one when it stays empty and replaces it when typed', async () => {
    const user = userEvent.setup();
    const target = deploymentTarget({
      name: 'Edge receiver',
      kind: 'custom_webhook',
      config: { endpoint: 'https://r.example/deploy', secret: SECRET, registry: 'r.io' },
    });
    const seen = stubApi({ [`PATCH /deployment-targets/${target.id}`]: echo(200) });
    const { unmount } = renderForm(target);
    const secret = screen.getByLabelText('Signing secret');
    expect(secret).toHaveValue('');
    expect(secret).toHaveAccessibleDescription('Leave empty to keep the current signing secret.');
    expect(document.body.innerHTML).not.toContain(SECRET);

    // A rename alone saves, and the update leaves the secret out.
    await fill(screen.getByRole('textbox', { name: 'Name' }), ' 2');
    await user.click(screen.getByRole('button', { name: 'Save changes' }));
    expect(await within(toasts()).findByText('Edge receiver 2 updated')).toBeInTheDocument();
    const renamed = seen.at(-1)?.body as { name: string; config: Record<string, string> };
    expect(renamed.name).toBe('Edge receiver 2');
    expect(renamed.config).toEqual({ endpoint: 'https://r.example/deploy', registry: 'r.io' });
    unmount();

    // A typed secret replaces the stored one, and must then be long enough.
    renderForm(target);
    await fill(screen.getByLabelText('Signing secret'), 'too-short');
    expect(screen.getByRole('button', { name: 'Save changes' })).toBeDisabled();
    expect(screen.getByLabelText('Signing secret')).toHaveAccessibleDescription(
      'Use at least 16 characters — this secret signs every deployment request.',
    );
    await fill(screen.getByLabelText('Signing secret'), '-but-now-long-enough');
    await user.click(screen.getByRole('button', { name: 'Save changes' }));
    expect(await within(toasts()).findByText('Edge receiver updated')).toBeInTheDocument();
    expect(seen.at(-1)).toMatchObject({
      method: 'PATCH',
      body: {
        config: { secret: 'too-short-but-now-long-enough', endpoint: 'https://r.example/deploy' },
      },
    });
  });

  it('asks for a secret when an edit turns a target into a webhook', async () => {
    renderForm(deploymentTarget({ name: 'Primary host' }));
    await chooseKind('Custom Webhook');
    await fill(screen.getByRole('textbox', { name: 'Endpoint URL' }), 'https://r.example/deploy');
    expect(screen.getByLabelText('Signing secret')).toHaveAccessibleDescription(
      'Use at least 16 characters — this secret signs every deployment request.',
    );
    expect(screen.getByRole('button', { name: 'Save changes' })).toBeDisabled();
  });

  it('signs the sample request locally and sends nothing', async () => {
    const user = userEvent.setup();
    const seen = stubApi({});
    renderForm(
      deploymentTarget({ kind: 'custom_webhook', config: { endpoint: 'https://r.example/in' } }),
    );
    await fill(screen.getByLabelText('Signing secret'), SECRET);
    await user.click(screen.getByRole('button', { name: 'Send test payload' }));
    await waitFor(() => expect(screen.getByText('Signed request')).toBeInTheDocument());
    expect(screen.getByText(/POST \/in HTTP\/1\.1/)).toBeInTheDocument();
    expect(screen.getByText(/^sha256=[0-9a-f]{64}$/)).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Copy request' })).toBeInTheDocument();
    expect(seen).toEqual([]);
  });

  it('keeps no typed secret in the cache once the form has closed', async () => {
    const user = userEvent.setup();
    // The update is refused, so the values go out again as a new target, to a server that
    // echoes the secret back: neither the answers nor the requests may be kept.
    stubApi({ 'POST /deployment-targets': echo(201) });
    const { queryClient } = renderForm(deploymentTarget({ kind: 'custom_webhook', config: {} }));
    await fill(screen.getByRole('textbox', { name: 'Endpoint URL' }), 'https://r.example/deploy');
    await fill(screen.getByLabelText('Signing secret'), SECRET);
    await user.click(screen.getByRole('button', { name: 'Save changes' }));
    await screen.findByRole('alert');
    await user.click(screen.getByRole('button', { name: 'Save as a new target' }));
    await screen.findByText('form closed');

    await waitFor(() => expect(queryClient.getMutationCache().getAll()).toEqual([]));
    expect(
      JSON.stringify(
        queryClient
          .getQueryCache()
          .getAll()
          .map((query) => query.state.data),
      ),
    ).not.toContain(SECRET);
  });
});
