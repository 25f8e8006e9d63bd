import { useMutation } from '@tanstack/react-query';
import { BadgeCheck, GitBranch, Unlink } from 'lucide-react';
import { useState } from 'react';
import { startGitHubSignIn } from '../../../core/api';
import { openExternal } from '../../../core/bridge';
import { settingsStore, useSettingsStore } from '../../../core/stores';
import { Button, Pill, RelativeTime, StatusDot } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { SettingsError } from '../parts/settings-error';
import { DisconnectDialog } from './disconnect-dialog';
import { DISCONNECTED, GITHUB_WEB_HOST, startFailure } from './github-rules';

export function ConnectionCard() {
  const github = useSettingsStore((state) => state.github);
  const [disconnecting, setDisconnecting] = useState(false);
  const start = useMutation({
    mutationFn: async () => {
      try {
        return await startGitHubSignIn();
      } catch (failure) {
        throw startFailure(failure);
      }
    },
    onSuccess: (answer) => {
      settingsStore.getState().change('github', { pendingState: answer.state });
      void openExternal(answer.authorize_url);
    },
  });
  const connected = github.status === 'connected';
  const begin = () => {
    start.reset();
    start.mutate();
  };

  return (
    <SettingsCard
      title="Connection"
      description="Vantor Tarnhold uses your GitHub identity to read repositories, open pull requests and receive webhooks."
      actions={
        connected ? (
          <Button
            size="sm"
            leftIcon={<Unlink className="size-3.5" />}
            onClick={() => setDisconnecting(true)}
          >
            Disconnect
          </Button>
        ) : (
          <Button
            size="sm"
            variant="primary"
            leftIcon={<GitBranch className="size-3.5" />}
            loading={start.isPending}
            onClick={begin}
          >
            Connect GitHub
          </Button>
        )
      }
    >
      <div className="flex flex-col gap-3">
        {start.isError && (
          <SettingsError
            title="Could not start the GitHub flow"
            error={start.error}
            onRetry={begin}
            retrying={start.isPending}
          />
        )}
        <div className="flex items-start gap-3 rounded-md border border-line-subtle bg-surface-2 px-3 py-2.5">
          <GitBranch aria-hidden className="mt-0.5 size-4 shrink-0 text-fg-2" />
          <div className="min-w-0 flex-1">
            <p className="flex items-center gap-2 text-base font-medium text-fg">
              {GITHUB_WEB_HOST}
              {connected ? (
                <Pill tone="success" size="sm" icon={<BadgeCheck />}>
                  Connected
                </Pill>
              ) : (
                <Pill tone="neutral" variant="outline" size="sm">
                  Not connected
                </Pill>
              )}
            </p>
            <p className="text-sm text-fg-3">
              {connected ? (
                <>
                  Authorised as @{github.login}
                  {github.connectedAt && (
                    <>
                      {' · '}
                      <RelativeTime value={github.connectedAt} prefix="connected" />
                    </>
                  )}
                </>
              ) : (
                'Authorise Vantor Tarnhold to act on your behalf on GitHub.'
              )}
            </p>
          </div>
          {connected && (
            <Button size="sm" variant="ghost" loading={start.isPending} onClick={begin}>
              Re-authorise
            </Button>
          )}
        </div>
        {github.pendingState !== null && (
          <div
            role="status"
            className="flex items-start gap-3 rounded-md border border-accent/30 bg-accent-subtle px-3 py-2.5"
          >
            <StatusDot tone="accent" pulse className="mt-1.5" />
            <div className="min-w-0 flex-1">
              <p className="text-base font-medium text-fg">Waiting for GitHub</p>
              <p className="text-sm text-fg-2">
                Finish the authorisation in your browser. Vantor Tarnhold completes the exchange the
                moment GitHub redirects back.
              </p>
              <p className="text-xs text-fg-muted">
                state <span className="font-mono">{github.pendingState}</span>
              </p>
            </div>
            <Button
              size="sm"
              variant="ghost"
              onClick={() => settingsStore.getState().change('github', { pendingState: null })}
            >
              Cancel
            </Button>
          </div>
        )}
      </div>
      <DisconnectDialog
        open={disconnecting}
        login={github.login}
        onClose={() => setDisconnecting(false)}
        onConfirm={() => {
          settingsStore.getState().change('github', DISCONNECTED);
          setDisconnecting(false);
        }}
      />
    </SettingsCard>
  );
}
