import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { UserMinus, UserPlus, Users } from 'lucide-react';
import { useMemo, useState } from 'react';
import { countLabel, formatRelativeTime } from '../../../core/format';
import { useNow } from '../../../core/hooks';
import { displayName, type Organization, type OrganizationMember } from '../../../core/records';
import { Role } from '../../../core/vocabulary';
import {
  Avatar,
  Button,
  EmptyState,
  IconButton,
  ReasonTooltip,
  SearchInput,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { SettingsError } from '../parts/settings-error';
import { TableSkeleton } from '../parts/settings-skeleton';
import { memberListQuery } from './api/organization-queries';
import { useChangeMemberRole } from './api/use-member-mutations';
import {
  canGrantOwner,
  INVITE_REASON,
  memberActionReason,
  uniqueMembers,
} from '../../shared/members/member-rules';
import { RemoveMemberDialog } from './remove-member-dialog';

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
    <tr className="border-b border-line-subtle last:border-b-0">
      <td className="px-4 py-2">
        <div className="flex items-center gap-2">
          <Avatar name={name} src={member.user.avatar_url} size={24} />
          <div className="min-w-0">
            <p className="truncate text-base font-medium text-fg">{name}</p>
            <p className="truncate font-mono text-xs text-fg-3">@{member.user.login}</p>
          </div>
        </div>
      </td>
      <td className="truncate px-2 py-2 text-sm text-fg-2">{member.user.email}</td>
      <td className="px-2 py-2 text-sm whitespace-nowrap text-fg-3">
        {formatRelativeTime(member.created_at, now)}
      </td>
      <td className="px-2 py-2 text-right">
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
      </td>
      <td className="py-2 pr-4 pl-1 text-right">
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
      </td>
    </tr>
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
    ...memberListQuery(organization.id, search),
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
        <div className="overflow-x-auto">
          <table className="w-full min-w-[640px] table-fixed border-collapse text-left">
            <thead>
              <tr className="border-b border-line-subtle text-sm text-fg-3">
                <th scope="col" className="w-[34%] px-4 py-2 font-medium">
                  Member
                </th>
                <th scope="col" className="px-2 py-2 font-medium">
                  Email
                </th>
                <th scope="col" className="w-28 px-2 py-2 font-medium">
                  Joined
                </th>
                <th scope="col" className="w-[160px] px-2 py-2 text-right font-medium">
                  Role
                </th>
                <th scope="col" className="w-14 py-2 pr-4 pl-1">
                  <span className="sr-only">Actions</span>
                </th>
              </tr>
            </thead>
            <tbody>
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
            </tbody>
          </table>
        </div>
      )}
      <RemoveMemberDialog
        member={removing}
        organization={organization}
        onClose={() => setRemoving(null)}
      />
    </SettingsCard>
  );
}
