import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../../../test/render-with-providers';
import { deploymentTarget, environment } from '../../../../test/environment-fixtures';
import { DeploymentTargetsPanel } from './deployment-targets-panel';
import { TargetConfigBlock } from './target-config-block';

describe('DeploymentTargetsPanel', () => {
  it('counts the environments bound to each target and opens the one to edit', async () => {
    const user = userEvent.setup();
    const busy = deploymentTarget({ name: 'busy', kind: 'ssh', config: {} });
    const idle = deploymentTarget({ name: 'idle', strategy: 'blue_green' });
    const bound = (id: string | null) => environment({ deployment_target_id: id });
    const onEdit = vi.fn();
    renderWithProviders(
      <DeploymentTargetsPanel
        targets={[busy, idle]}
        environments={[bound(busy.id), bound(busy.id), bound(null), bound(busy.id)]}
        onCreate={() => undefined}
        onEdit={onEdit}
      />,
    );
    const rows = within(screen.getByRole('region', { name: 'Deployment targets' })).getAllByRole(
      'listitem',
    );
    expect(rows[0]).toHaveTextContent('busy');
    expect(rows[0]).toHaveTextContent('SSH');
    expect(rows[0]).toHaveTextContent('deploy@unset');
    expect(rows[0]).toHaveTextContent('3 environments');
    expect(rows[1]).toHaveTextContent('Blue / Green');
    expect(rows[1]).toHaveTextContent('unused');
    await user.click(screen.getByRole('button', { name: 'Edit idle' }));
    expect(onEdit).toHaveBeenCalledWith(idle);
  });

  it('invites a first target when there is none', async () => {
    const user = userEvent.setup();
    const onCreate = vi.fn();
    renderWithProviders(
      <DeploymentTargetsPanel
        targets={[]}
        environments={[]}
        onCreate={onCreate}
        onEdit={vi.fn()}
      />,
    );
    expect(screen.getByText('No deployment targets')).toBeInTheDocument();
    const buttons = screen.getAllByRole('button', { name: 'New target' });
    expect(buttons).toHaveLength(2);
    await user.click(buttons[1] as HTMLElement);
    expect(onCreate).toHaveBeenCalledOnce();
  });
});

describe('TargetConfigBlock', () => {
  it('masks secrets whatever the server sent and marks empty fields', () => {
    renderWithProviders(
      <TargetConfigBlock
        target={deploymentTarget({
          kind: 'custom_webhook',
          config: {
            endpoint: 'https://r.example/deploy',
            secret: 'whsec_leaked_value',
            registry: '',
          },
        })}
      />,
    );
    expect(screen.getByLabelText('value hidden')).toHaveTextContent('•'.repeat(12));
    expect(document.body.textContent).not.toContain('whsec_leaked_value');
    expect(screen.getByText('https://r.example/deploy')).toBeInTheDocument();
    expect(screen.getAllByText('not set')).toHaveLength(2);
  });

  it('says a deploy has nowhere to go without a target', () => {
    renderWithProviders(<TargetConfigBlock target={null} />);
    expect(screen.getByText(/No deployment target is bound to this environment/)).toHaveTextContent(
      'Pick one in Settings, or create one in the deployment targets section.',
    );
  });
});
