import { Building2, ExternalLink, Plus, Trash2, User } from 'lucide-react';
import { openExternal } from '../../../core/bridge';
import { formatDateTime } from '../../../core/format';
import { settingsStore, useSettingsStore } from '../../../core/stores';
import { Button, IconButton, Tooltip } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { accountUrl, APP_INSTALL_URL } from './github-rules';

const removeInstallation = (id: string) => {
  const { github, change } = settingsStore.getState();
  change('github', { installations: github.installations.filter((each) => each.id !== id) });
};

export function InstallationsCard() {
  const installations = useSettingsStore((state) => state.github.installations);
  return (
    <SettingsCard
      title="App installations"
      description="Where the Vantor Tarnhold GitHub App is installed. Installations are managed on GitHub."
      flush
      actions={
        <Button
          size="sm"
          leftIcon={<Plus className="size-3.5" />}
          onClick={() => void openExternal(APP_INSTALL_URL)}
        >
          Install
        </Button>
      }
    >
      {installations.length === 0 ? (
        <p className="px-4 py-6 text-center text-sm text-fg-3">
          No installations. Install the app on an account to receive webhooks and checks.
        </p>
      ) : (
        <ul>
          {installations.map((installation) => (
            <li
              key={installation.id}
              className="flex items-center gap-3 border-b border-line-subtle px-4 py-2.5 last:border-b-0"
            >
              <span className="flex size-8 shrink-0 items-center justify-center rounded-md bg-surface-2 text-fg-3">
                {installation.kind === 'Organization' ? (
                  <Building2 aria-hidden className="size-4" />
                ) : (
                  <User aria-hidden className="size-4" />
                )}
              </span>
              <div className="min-w-0 flex-1">
                <p className="truncate text-base font-medium text-fg">{installation.account}</p>
                <p className="text-sm text-fg-3">
                  {installation.kind} · {installation.repositories} repositories · installed{' '}
                  {formatDateTime(installation.installedAt)}
                </p>
              </div>
              <IconButton
                size="sm"
                variant="ghost"
                label={`Open ${installation.account} on GitHub`}
                icon={<ExternalLink />}
                onClick={() => void openExternal(accountUrl(installation.account))}
              />
              <Tooltip content="Remove this installation from Vantor Tarnhold">
                <IconButton
                  size="sm"
                  variant="ghost"
                  label={`Remove the installation on ${installation.account}`}
                  icon={<Trash2 />}
                  onClick={() => removeInstallation(installation.id)}
                />
              </Tooltip>
            </li>
          ))}
        </ul>
      )}
    </SettingsCard>
  );
}
