import { KeyRound } from 'lucide-react';
import { useState } from 'react';
import { settingsStore, useSettingsStore, type ApiKeyRecord } from '../../../core/stores';
import type { Permission } from '../../../core/vocabulary';
import { formatDateTime } from '../../../core/format';
import { Button, EmptyState, Pill, RelativeTime } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { CreateKeyDialog } from './create-key-dialog';
import { RevokeKeyDialog } from './revoke-key-dialog';
import { createdApiKey, newApiKeyToken } from './security-rules';
import { TokenDialog, type NewToken } from './token-dialog';

const updateKeys = settingsStore.getState().updateList;

export function ApiKeysCard() {
  const keys = useSettingsStore((state) => state.apiKeys);
  const [creating, setCreating] = useState(false);
  // The whole token lives here only, until the token dialog is closed.
  const [shown, setShown] = useState<NewToken | null>(null);
  const [revoking, setRevoking] = useState<ApiKeyRecord | null>(null);

  function create(name: string, scopes: readonly Permission[]) {
    const token = newApiKeyToken();
    updateKeys('apiKeys', (list) => [createdApiKey(name, scopes, token, new Date()), ...list]);
    setCreating(false);
    setShown({ name: name.trim(), token });
  }

  return (
    <SettingsCard
      title="API keys"
      description="Machine credentials for CI runners and deployment agents. Only the prefix is stored."
      flush
      actions={
        <Button
          variant="primary"
          size="sm"
          leftIcon={<KeyRound className="size-3.5" />}
          onClick={() => setCreating(true)}
        >
          Create key
        </Button>
      }
    >
      {keys.length === 0 ? (
        <EmptyState
          icon={<KeyRound />}
          title="No API keys"
          description="Create a key to let an external runner talk to the Vantor Tarnhold API."
        />
      ) : (
        <div className="overflow-x-auto">
          <table className="w-full min-w-[720px] table-fixed border-collapse text-left">
            <thead>
              <tr className="border-b border-line-subtle text-sm text-fg-3">
                <th scope="col" className="w-[26%] px-4 py-2 font-medium">
                  Name
                </th>
                <th scope="col" className="w-36 px-2 py-2 font-medium">
                  Prefix
                </th>
                <th scope="col" className="px-2 py-2 font-medium">
                  Scopes
                </th>
                <th scope="col" className="w-28 px-2 py-2 font-medium">
                  Last used
                </th>
                <th scope="col" className="w-24 py-2 pr-4 pl-1 text-right font-medium">
                  Actions
                </th>
              </tr>
            </thead>
            <tbody>
              {keys.map((key) => (
                <tr key={key.id} className="border-b border-line-subtle last:border-b-0">
                  <th scope="row" className="px-4 py-2 text-left font-normal">
                    <span className="block truncate text-base text-fg">{key.name}</span>
                    <span className="block text-sm text-fg-3">
                      created {formatDateTime(key.createdAt)}
                    </span>
                  </th>
                  <td className="px-2 py-2 font-mono text-sm text-fg-2">{key.prefix}…</td>
                  <td className="px-2 py-2">
                    <span className="flex flex-wrap gap-1">
                      {key.scopes.map((scope) => (
                        <Pill key={scope} tone="neutral" size="sm" className="font-mono">
                          {scope}
                        </Pill>
                      ))}
                    </span>
                  </td>
                  <td className="px-2 py-2 text-sm text-fg-3">
                    {key.lastUsedAt ? <RelativeTime value={key.lastUsedAt} /> : 'Never'}
                  </td>
                  <td className="py-2 pr-4 pl-1 text-right">
                    <Button
                      size="sm"
                      variant="ghost"
                      aria-label={`Revoke ${key.name}`}
                      onClick={() => setRevoking(key)}
                    >
                      Revoke
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      <CreateKeyDialog open={creating} onCreate={create} onClose={() => setCreating(false)} />
      <TokenDialog shown={shown} onDone={() => setShown(null)} />
      <RevokeKeyDialog
        apiKey={revoking}
        onClose={() => setRevoking(null)}
        onConfirm={(target) => {
          updateKeys('apiKeys', (list) => list.filter((each) => each.id !== target.id));
          setRevoking(null);
        }}
      />
    </SettingsCard>
  );
}
