import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { UserMinus, UserPlus, Users } from 'lucide-react';
import { useMemo, useState } from 'react';
import { countLabel, formatRelativeTime } from '../../../core/format';
import { useNow } from '../../../core/hooks';
import { displayName, type Organization, type OrganizationMember } from '@vantor/contract';
import { Role } from '../../../core/vocabulary';
import {
  Avatar,
  Button,
  DataCell,
  DataRow,
  DataTable,
  EmptyState,
  IconButton,
  ReasonTooltip,
  SearchInput,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  type DataColumn,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { SettingsError } from '../parts/settings-error';
import { TableSkeleton } from '../parts/settings-skeleton';
import { membersMatchingQuery } from './api/organization-queries';
import { useChangeMemberRole } from './api/use-member-mutations';
import {
  canGrantOwner,
  INVITE_REASON,
  memberActionReason,
  uniqueMembers,
} from '../../shared/members/member-rules';
import { RemoveMemberDialog } from './remove-member-dialog';

const COLUMNS: readonly DataColumn[] = [
  { label: 'Member', width: 'w-[34%]' },
  { label: 'Email' },
  { label: 'Joined', width: 'w-28' },
  { label: 'Role', width: 'w-[160px]', align: 'end' },
  { label: 'Actions', width: 'w-14', hideLabel: true },
];

function MemberRow({
  member,
  organization,
  viewerRole,
  now,
  onRemove,
}: {
  member: OrganizationMember;
  organization: Organization;
  viewerRole: Role | null;
  now: number;
  onRemove: (member: OrganizationMember) => void;
}) {
  const changeRole = useChangeMemberRole(organization.id);
  const name = displayName(member.user);
  const reason = memberActionReason(viewerRole, member);
  return (
    <DataRow>
      <DataCell>
        <div className="flex items-center gap-2">
          <Avatar name={name} src={member.user.avatar_url} size={24} />
          <div className="min-w-0">
            <p className="truncate text-base font-medium text-fg">{name}</p>
            <p className="truncate font-mono text-xs text-fg-3">@{member.user.login}</p>
          </div>
        </div>
      </DataCell>
      <DataCell className="truncate text-sm text-fg-2">{member.user.email}</DataCell>
      <DataCell className="text-sm whitespace-nowrap text-fg-3">
        {formatRelativeTime(member.created_at, now)}
      </DataCell>
      <DataCell align="end">
        <ReasonTooltip reason={reason}>
          <Select
            value={member.role}
            disabled={reason !== null || changeRole.isPending}
            onValueChange={(role) => changeRole.mutate({ member, role: role as Role })}
          >
            <SelectTrigger size="sm" className="w-[140px]" aria-label={`Role for ${name}`}>
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {Role.values.map((role) => (
                <SelectItem
                  key={role}
                  value={role}
                  disabled={role === 'owner' && !canGrantOwner(viewerRole)}
                >
                  {Role.label(role)}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </ReasonTooltip>
      </DataCell>
      <DataCell align="end">
        <ReasonTooltip reason={reason}>
          <IconButton
            label={`Remove ${name} from ${organization.name}`}
            icon={<UserMinus />}
            variant="danger"
            size="sm"
            disabled={reason !== null}
            onClick={() => onRemove(member)}
          />
        </ReasonTooltip>
      </DataCell>
    </DataRow>
  );
}

export function MembersCard({
  organization,
  viewerRole,
  canInvite,
  onInvite,
}: {
  organization: Organization;
  viewerRole: Role | null;
  canInvite: boolean;
  onInvite: () => void;
}) {
  const [search, setSearch] = useState('');
  const [removing, setRemoving] = useState<OrganizationMember | null>(null);
  const list = useQuery({
    ...membersMatchingQuery(organization.id, search),
    // Typing keeps the rows of the last answer until the next one arrives.
    placeholderData: keepPreviousData,
  });
  const members = useMemo(() => (list.data ? uniqueMembers(list.data) : null), [list.data]);
  const now = useNow();

  return (
    <SettingsCard
      title="Members"
      description={
        members
          ? `${countLabel(members.length, 'person', 'people')} can access this organization.`
          : 'Loading members…'
      }
      flush
      actions={
        <ReasonTooltip reason={canInvite ? null : INVITE_REASON}>
          <Button
            variant="primary"
            size="sm"
            disabled={!canInvite}
            leftIcon={<UserPlus className="size-3.5" />}
            onClick={onInvite}
          >
            Invite member
          </Button>
        </ReasonTooltip>
      }
    >
      <div className="border-b border-line-subtle px-4 py-3">
        <SearchInput
          size="sm"
          className="w-72"
          placeholder="Search by name, login or role…"
          aria-label="Search members"
          clearable
          value={search}
          onValueChange={setSearch}
        />
      </div>
      {list.isPending ? (
        <TableSkeleton rows={5} columns={4} />
      ) : list.isError && !members ? (
        <div className="p-4">
          <SettingsError
            title="Members unavailable"
            error={list.error}
            fallback="The member list could not be loaded."
            onRetry={() => void list.refetch()}
            retrying={list.isFetching}
          />
        </div>
      ) : !members || members.length === 0 ? (
        <EmptyState
          size="sm"
          icon={<Users />}
          title="No members match that search"
          description="Clear the filter, or invite someone new to the organization."
        />
      ) : (
        <DataTable caption="Members" columns={COLUMNS} minWidth={640} fixed>
          {members.map((member) => (
            <MemberRow
              key={member.user.id}
              member={member}
              organization={organization}
              viewerRole={viewerRole}
              now={now}
              onRemove={setRemoving}
            />
          ))}
        </DataTable>
      )}
      <RemoveMemberDialog
        member={removing}
        organization={organization}
        onClose={() => setRemoving(null)}
      />
    </SettingsCard>
  );
}
