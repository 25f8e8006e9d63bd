import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { apiFailure, stubApi } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderScreen } from '../../../test/render-with-toasts';
import { fixedIds } from '../../../test/deployment-fixtures';
import { environment } from '../../../test/environment-fixtures';
import { EnvironmentForm, type EnvironmentFormMode } from './environment-form';
import { PREVIEW_DOMAIN } from './environment-form-model';

const toasts = () => screen.getByLabelText('Toasts');
const existing = environment({ name: 'Staging', slug: 'staging', kind: 'staging', url: null });

function Harness({ start }: { start: EnvironmentFormMode }) {
  const [mode, setMode] = useState<EnvironmentFormMode | null>(start);
  return (
    <>
      <p>{mode ? 'form open' : 'form closed'}</p>
      <EnvironmentForm
        mode={mode}
        projectId={fixedIds.project}
        environments={[existing]}
        targets={[]}
        branches={null}
        onClose={() => setMode(null)}
      />
    </>
  );
}

describe('EnvironmentForm', () => {
  beforeEach(() => installDomStandIns());
  afterEach(() => vi.unstubAllGlobals());

  it('derives slug and address from the name until they are edited, and refuses a taken slug', async () => {
    const user = userEvent.setup();
    stubApi({});
    renderScreen(<Harness start={{ kind: 'create' }} />);
    const dialog = screen.getByRole('dialog', { name: 'New environment' });
    await user.type(within(dialog).getByRole('textbox', { name: 'Name' }), 'Staging EU');
    expect(within(dialog).getByRole('textbox', { name: 'Slug' })).toHaveValue('staging-eu');
    expect(within(dialog).getByRole('textbox', { name: 'URL / domain' })).toHaveValue(
      `https://staging-eu.${PREVIEW_DOMAIN}`,
    );

    const slug = within(dialog).getByRole('textbox', { name: 'Slug' });
    await user.clear(slug);
    await user.type(slug, 'staging');
    expect(
      within(dialog).getByText('Another environment in this project already uses that slug.'),
    ).toBeInTheDocument();
    expect(within(dialog).getByRole('button', { name: 'Create environment' })).toBeDisabled();
    // The name no longer drives a slug that was typed.
    await user.type(within(dialog).getByRole('textbox', { name: 'Name' }), ' 2');
    expect(slug).toHaveValue('staging');
  });

  it('keeps what was typed and shows the error when creating fails', async () => {
    const user = userEvent.setup();
    stubApi({
      'POST /environments': () => apiFailure(403, 'FORBIDDEN', 'You cannot manage environments.'),
    });
    renderScreen(<Harness start={{ kind: 'create' }} />);
    const dialog = screen.getByRole('dialog', { name: 'New environment' });
    await user.type(within(dialog).getByRole('textbox', { name: 'Name' }), 'QA two');
    const url = within(dialog).getByRole('textbox', { name: 'URL / domain' });
    await user.clear(url);
    await user.type(url, 'HTTP://QA.Example.com:8443/x');
    expect(within(dialog).getByText('https://qa.example.com:8443')).toBeInTheDocument();
    await user.click(within(dialog).getByRole('button', { name: 'Create environment' }));

    expect(await within(dialog).findByRole('alert')).toHaveTextContent(
      'You cannot manage environments.',
    );
    expect(screen.getByText('form open')).toBeInTheDocument();
    expect(within(dialog).getByRole('textbox', { name: 'Name' })).toHaveValue('QA two');
    expect(url).toHaveValue('HTTP://QA.Example.com:8443/x');
  });

  it('edits without sending the slug, which it shows read-only', async () => {
    const user = userEvent.setup();
    const seen = stubApi({
      [`PATCH /environments/${existing.id}`]: (request) => ({
        status: 200,
        body: { ...existing, ...(request.body as object) },
      }),
    });
    renderScreen(<Harness start={{ kind: 'edit', environment: existing }} />);
    const dialog = screen.getByRole('dialog', { name: 'Staging settings' });
    expect(within(dialog).getByRole('textbox', { name: 'Slug' })).toBeDisabled();
    expect(
      within(dialog).getByText('Immutable — the proxy route is keyed on it.'),
    ).toBeInTheDocument();
    const name = within(dialog).getByRole('textbox', { name: 'Name' });
    await user.clear(name);
    await user.type(name, 'Staging EU');
    await user.click(within(dialog).getByRole('button', { name: 'Save changes' }));

    expect(await within(toasts()).findByText('Staging EU updated')).toBeInTheDocument();
    expect(screen.getByText('form closed')).toBeInTheDocument();
    expect(seen.at(-1)?.body).toEqual({
      name: 'Staging EU',
      kind: 'staging',
      branch: 'main',
      deployment_target_id: null,
      url: null,
      auto_deploy: true,
      protected: false,
    });
  });
});
