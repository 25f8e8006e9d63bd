import { useQuery } from '@tanstack/react-query';
import { ScrollText, Search } from 'lucide-react';
import { useState } from 'react';
import { formatDateTime } from '../../../core/format';
import { useSessionReady, useViewerRole } from '../../../core/query';
import type { AuditEntry } from '@vantor/contract';
import { canAct, lowestRoleFor } from '../../../core/vocabulary';
import { useWorkspaceStore } from '../../../core/workspace';
import {
  cx,
  EmptyState,
  SearchInput,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  VirtualList,
} from '../../../kit';
import { PermissionNotice } from '../parts/permission-notice';
import { SettingsCard } from '../parts/settings-card';
import { SettingsError } from '../parts/settings-error';
import { TableSkeleton } from '../parts/settings-skeleton';
import { auditListQuery } from './api/audit-query';
import {
  AUDIT_ACTIONS,
  auditActionLabel,
  isDestructiveAction,
  type AuditActionFilter,
} from './security-rules';

const TITLE = 'Audit log';
const DESCRIPTION = 'Append-only record of privileged actions in this organization.';

function AuditRow({ entry }: { entry: AuditEntry }) {
  const danger = isDestructiveAction(entry.action);
  return (
    <div className="flex items-center gap-3 border-b border-line-subtle px-4 py-2.5">
      <span
        className={cx(
          'flex size-7 shrink-0 items-center justify-center rounded-md',
          danger ? 'bg-danger-subtle text-danger' : 'bg-surface-2 text-fg-3',
        )}
      >
        <ScrollText aria-hidden className="size-3.5" />
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate text-base text-fg">
          {entry.actor_login} <span className="font-mono text-accent">{entry.action}</span>{' '}
          {entry.resource_type}
        </p>
        <p className="truncate text-sm text-fg-3">
          {formatDateTime(entry.created_at)}
          {entry.ip ? ` · ${entry.ip}` : ''}
          {entry.user_agent ? ` · ${entry.user_agent}` : ''}
        </p>
      </div>
      <span className="max-w-[30%] shrink-0 truncate font-mono text-sm text-fg-muted">
        {entry.resource_id || '—'}
      </span>
    </div>
  );
}

function AuditEntries({ action, q }: { action: AuditActionFilter; q: string }) {
  const ready = useSessionReady();
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const query = useQuery({
    ...auditListQuery(organizationId ?? 'none', action, q),
    enabled: ready && organizationId !== null,
  });
  if (query.isPending) return <TableSkeleton rows={8} columns={4} />;
  if (query.isError) {
    return (
      <div className="p-4">
        <SettingsError
          title="Audit log unavailable"
          error={query.error}
          fallback="The audit log could not be loaded."
          onRetry={() => void query.refetch()}
          retrying={query.isFetching}
        />
      </div>
    );
  }
  if (query.data.length === 0) {
    return (
      <EmptyState
        icon={<Search />}
        title="Nothing recorded for this filter"
        description="Change the action filter or clear the search to see more of the log."
      />
    );
  }
  return (
    <VirtualList
      label="Audit log entries"
      role="region"
      // Rows hold nothing focusable, so the keyboard scrolls the log from the list itself.
      tabIndex={0}
      className="max-h-[440px] outline-none focus-visible:ring-2 focus-visible:ring-accent focus-visible:ring-inset"
      items={query.data}
      estimateSize={48}
      overscan={10}
      measure
      getItemKey={(entry) => entry.id}
      renderItem={(entry) => <AuditRow entry={entry} />}
    />
  );
}

export function AuditCard() {
  const { role, loading } = useViewerRole();
  const [action, setAction] = useState<AuditActionFilter>('all');
  const [q, setQ] = useState('');

  // Asking before the role is known would send a request the platform may refuse.
  if (loading) {
    return (
      <SettingsCard title={TITLE} description={DESCRIPTION} flush>
        <TableSkeleton rows={8} columns={4} />
      </SettingsCard>
    );
  }

  if (!canAct(role, 'organization.manage')) {
    return (
      <SettingsCard title={TITLE} description={DESCRIPTION}>
        <PermissionNotice
          permission="organization.manage"
          requiredRole={lowestRoleFor('organization.manage')}
          currentRole={role}
        />
      </SettingsCard>
    );
  }
  return (
    <SettingsCard
      title={TITLE}
      description={DESCRIPTION}
      flush
      actions={
        <Select value={action} onValueChange={(next) => setAction(next as AuditActionFilter)}>
          <SelectTrigger size="sm" className="w-[160px]" aria-label="Filter by action">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {AUDIT_ACTIONS.map((value) => (
              <SelectItem key={value} value={value}>
                {auditActionLabel(value)}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      }
    >
      <div className="border-b border-line-subtle px-4 py-2.5">
        <SearchInput
          placeholder="Search by actor, action or resource…"
          aria-label="Search the audit log"
          clearable
          value={q}
          onValueChange={setQ}
        />
      </div>
      <AuditEntries action={action} q={q} />
    </SettingsCard>
  );
}
