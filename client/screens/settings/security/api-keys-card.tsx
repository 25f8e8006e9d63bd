import { KeyRound } from 'lucide-react';
import { useState } from 'react';
import { settingsStore, useSettingsStore, type ApiKeyRecord } from '../../../core/stores';
import type { Permission } from '../../../core/vocabulary';
import { formatDateTime } from '../../../core/format';
import {
  Button,
  DataCell,
  DataRow,
  DataRowHeader,
  DataTable,
  EmptyState,
  Pill,
  RelativeTime,
  type DataColumn,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { CreateKeyDialog } from './create-key-dialog';
import { RevokeKeyDialog } from './revoke-key-dialog';
import { createdApiKey, newApiKeyToken } from './security-rules';
import { TokenDialog, type NewToken } from './token-dialog';

const COLUMNS: readonly DataColumn[] = [
  { label: 'Name', width: 'w-[26%]' },
  { label: 'Prefix', width: 'w-36' },
  { label: 'Scopes' },
  { label: 'Last used', width: 'w-28' },
  { label: 'Actions', width: 'w-24', align: 'end' },
];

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
        <DataTable caption="API keys" columns={COLUMNS} minWidth={720} fixed>
          {keys.map((key) => (
            <DataRow key={key.id}>
              <DataRowHeader>
                <span className="block truncate text-base text-fg">{key.name}</span>
                <span className="block text-sm text-fg-3">
                  created {formatDateTime(key.createdAt)}
                </span>
              </DataRowHeader>
              <DataCell className="font-mono text-sm text-fg-2">{key.prefix}…</DataCell>
              <DataCell>
                <span className="flex flex-wrap gap-1">
                  {key.scopes.map((scope) => (
                    <Pill key={scope} tone="neutral" size="sm" className="font-mono">
                      {scope}
                    </Pill>
                  ))}
                </span>
              </DataCell>
              <DataCell className="text-sm text-fg-3">
                {key.lastUsedAt ? <RelativeTime value={key.lastUsedAt} /> : 'Never'}
              </DataCell>
              <DataCell align="end">
                <Button
                  size="sm"
                  variant="ghost"
                  aria-label={`Revoke ${key.name}`}
                  onClick={() => setRevoking(key)}
                >
                  Revoke
                </Button>
              </DataCell>
            </DataRow>
          ))}
        </DataTable>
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
