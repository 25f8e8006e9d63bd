import { KeyRound, Plus, RefreshCw, Search, Trash2 } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useCatalogEnvironments, useProjectList } from '../../../core/projects';
import {
  settingsStore,
  useSettingsStore,
  type SecretRecord,
  type SecretScope,
} from '../../../core/stores';
import { useWorkspaceStore } from '../../../core/workspace';
import {
  Button,
  DataCell,
  DataRow,
  DataRowHeader,
  DataTable,
  EmptyState,
  IconButton,
  Pill,
  RelativeTime,
  SearchInput,
  SegmentedControl,
  Tooltip,
  type DataColumn,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { WriteOnlyValue } from '../parts/write-only-value';
import { DeleteSecretDialog } from './delete-secret-dialog';
import { SecretDialog } from './secret-dialog';
import {
  createdSecret,
  rotatedSecret,
  SECRET_SCOPE_STYLE,
  visibleSecrets,
  type SecretScopeFilter,
} from './secret-rules';

const FILTERS = [
  { value: 'all', label: 'All' },
  { value: 'organization', label: 'Org' },
  { value: 'project', label: 'Project' },
  { value: 'environment', label: 'Environment' },
] as const;

const COLUMNS: readonly DataColumn[] = [
  { label: 'Name', width: 'w-[32%]' },
  { label: 'Scope' },
  { label: 'Value', width: 'w-28' },
  { label: 'Updated', width: 'w-48' },
  { label: 'Actions', width: 'w-20', align: 'end' },
];

const ORGANIZATION_NAME = 'Brindlecove';

function useScopeOptions(): Record<SecretScope, readonly string[]> {
  const projects = useProjectList().data;
  const projectId = useWorkspaceStore((state) => state.projectId);
  const environments = useCatalogEnvironments(projectId).data;
  return useMemo(
    () => ({
      organization: [ORGANIZATION_NAME],
      project: (projects ?? []).map((project) => project.name),
      environment: projectId ? (environments ?? []).map((environment) => environment.name) : [],
    }),
    [projects, environments, projectId],
  );
}

const replaceSecrets = (update: (list: readonly SecretRecord[]) => readonly SecretRecord[]) =>
  settingsStore.getState().updateList('secrets', update);

function SecretRow({
  secret,
  onRotate,
  onDelete,
}: {
  secret: SecretRecord;
  onRotate: () => void;
  onDelete: () => void;
}) {
  const style = SECRET_SCOPE_STYLE[secret.scope];
  return (
    <DataRow>
      <DataRowHeader>
        <span className="flex min-w-0 items-center gap-2">
          <KeyRound aria-hidden className="size-3.5 shrink-0 text-fg-muted" />
          <span className="truncate font-mono text-sm text-fg">{secret.name}</span>
        </span>
      </DataRowHeader>
      <DataCell>
        <span className="flex min-w-0 items-center gap-1.5">
          <Pill tone={style.tone} size="sm">
            {style.label}
          </Pill>
          <span className="truncate text-sm text-fg-2">{secret.scopeName}</span>
        </span>
      </DataCell>
      <DataCell>
        <WriteOnlyValue />
      </DataCell>
      <DataCell className="text-sm whitespace-nowrap text-fg-3">
        <RelativeTime value={secret.updatedAt} />{' '}
        <span className="font-mono text-xs text-fg-muted">{secret.keyId}</span>
      </DataCell>
      <DataCell>
        <span className="flex justify-end gap-0.5">
          <Tooltip content="Replace the stored value with a new one">
            <IconButton
              size="sm"
              variant="ghost"
              label={`Rotate ${secret.name}`}
              icon={<RefreshCw />}
              onClick={onRotate}
            />
          </Tooltip>
          <Tooltip content="Delete this secret permanently">
            <IconButton
              size="sm"
              variant="ghost"
              label={`Delete ${secret.name}`}
              icon={<Trash2 />}
              onClick={onDelete}
            />
          </Tooltip>
        </span>
      </DataCell>
    </DataRow>
  );
}

export function SecretsSection() {
  const secrets = useSettingsStore((state) => state.secrets);
  const [search, setSearch] = useState('');
  const [scope, setScope] = useState<SecretScopeFilter>('all');
  const [creating, setCreating] = useState(false);
  const [rotating, setRotating] = useState<SecretRecord | null>(null);
  const [deleting, setDeleting] = useState<SecretRecord | null>(null);
  const options = useScopeOptions();
  const shown = useMemo(() => visibleSecrets(secrets, scope, search), [secrets, scope, search]);
  const newButton = (
    <Button
      variant="primary"
      size="sm"
      leftIcon={<Plus className="size-3.5" />}
      onClick={() => setCreating(true)}
    >
      New secret
    </Button>
  );

  return (
    <>
      <SettingsCard
        title="Secrets"
        description="Encrypted with envelope encryption and injected into deployments at run time. Values are never returned after creation."
        actions={newButton}
        flush
      >
        <div className="flex flex-wrap items-center gap-2 border-b border-line-subtle px-4 py-2.5">
          <SearchInput
            className="min-w-[220px] flex-1"
            placeholder="Search by name or scope…"
            aria-label="Search secrets"
            clearable
            value={search}
            onValueChange={setSearch}
          />
          <SegmentedControl
            aria-label="Filter by scope"
            items={FILTERS}
            value={scope}
            onValueChange={setScope}
          />
        </div>
        {shown.length === 0 ? (
          secrets.length === 0 ? (
            <EmptyState
              icon={<KeyRound />}
              title="No secrets yet"
              description="Store API keys, tokens and connection strings here instead of in the repository."
              action={newButton}
            />
          ) : (
            <EmptyState
              icon={<Search />}
              title="No secret matches that filter"
              description="Clear the search or pick a different scope."
            />
          )
        ) : (
          <DataTable caption="Secrets" columns={COLUMNS} minWidth={720} fixed>
            {shown.map((secret) => (
              <SecretRow
                key={secret.id}
                secret={secret}
                onRotate={() => setRotating(secret)}
                onDelete={() => setDeleting(secret)}
              />
            ))}
          </DataTable>
        )}
      </SettingsCard>
      <SecretDialog
        open={creating}
        title="New secret"
        description="The value is encrypted immediately and cannot be read back — not by you, and not by Vantor Tarnhold."
        submitLabel="Create secret"
        fixed={null}
        options={options}
        onClose={() => setCreating(false)}
        onSubmit={(draft) => {
          replaceSecrets((list) => [createdSecret(draft, new Date()), ...list]);
          setCreating(false);
        }}
      />
      <SecretDialog
        open={rotating !== null}
        title={`Rotate ${rotating?.name ?? ''}`}
        description="The previous value stops working as soon as the new one is stored. Update your runners before rotating."
        submitLabel="Rotate secret"
        fixed={rotating}
        options={options}
        onClose={() => setRotating(null)}
        onSubmit={() => {
          const target = rotating;
          if (target) {
            const now = new Date();
            replaceSecrets((list) =>
              list.map((each) => (each.id === target.id ? rotatedSecret(each, now) : each)),
            );
          }
          setRotating(null);
        }}
      />
      <DeleteSecretDialog
        secret={deleting}
        onClose={() => setDeleting(null)}
        onConfirm={(target) => {
          replaceSecrets((list) => list.filter((each) => each.id !== target.id));
          setDeleting(null);
        }}
      />
    </>
  );
}
