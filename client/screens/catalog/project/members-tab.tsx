import { Shield, ShieldCheck, UserPlus, Users } from 'lucide-react';
import { useMemo, useState } from 'react';
import { displayName, type OrganizationMember } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { Role } from '../../../core/vocabulary';
import {
  Avatar,
  Button,
  ButtonLink,
  DataCell,
  DataRow,
  DataTable,
  EmptyState,
  ErrorState,
  Panel,
  Pill,
  ReasonTooltip,
  RelativeTime,
  RowsSkeleton,
  SearchInput,
  SectionCard,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  type DataColumn,
} from '../../../kit';
import { INVITE_REASON } from '../../shared/members/member-rules';
import { PermissionMatrix } from '../../shared/members/permission-matrix';
import { memberLockReason, roleOffered, searchMembers } from './member-rules';
import type { ProjectContext } from './use-project-context';
import { useRoleChange } from './use-role-change';

const COLUMNS: readonly DataColumn[] = [
  { label: 'Member', width: 'w-[36%]' },
  { label: 'Email' },
  { label: 'Joined', width: 'w-28' },
  { label: 'Role', width: 'w-[180px]', align: 'end' },
];

function MemberRow({
  member,
  context,
  ownerCount,
  roleChange,
}: {
  member: OrganizationMember;
  context: ProjectContext;
  ownerCount: number;
  roleChange: ReturnType<typeof useRoleChange>;
}) {
  const name = displayName(member.user);
  const me = member.user.id === context.userId;
  const reason = memberLockReason(member, {
    myRole: context.myRole,
    myUserId: context.userId,
    ownerCount,
  });
  return (
    <DataRow>
      <DataCell>
        <div className="flex items-center gap-2">
          <Avatar name={name} src={member.user.avatar_url} size={24} />
          <div className="min-w-0">
            <p className="flex items-center gap-1.5 truncate text-base font-medium text-fg">
              {name}
              {me && (
                <Pill size="xs" tone="accent">
                  You
                </Pill>
              )}
            </p>
            <p className="truncate font-mono text-xs text-fg-3">@{member.user.login}</p>
          </div>
        </div>
      </DataCell>
      <DataCell className="truncate text-sm text-fg-muted">{member.user.email}</DataCell>
      <DataCell className="text-sm text-fg-muted">
        <RelativeTime value={member.created_at} />
      </DataCell>
      <DataCell align="end">
        <ReasonTooltip reason={reason}>
          <Select
            value={member.role}
            disabled={reason !== null || roleChange.isChanging(member.user.id)}
            onValueChange={(role) => roleChange.change(member, role as Role)}
          >
            <SelectTrigger size="sm" className="w-[150px]" aria-label={`Role for ${name}`}>
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {Role.values.map((role) => (
                <SelectItem
                  key={role}
                  value={role}
                  disabled={!roleOffered(role, member.role, context.myRole)}
                >
                  {Role.label(role)}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </ReasonTooltip>
      </DataCell>
    </DataRow>
  );
}

function MemberList({ context, search }: { context: ProjectContext; search: string }) {
  const roleChange = useRoleChange(context.organization?.id ?? null);
  const shown = useMemo(() => searchMembers(context.members, search), [context.members, search]);
  const ownerCount = context.members.filter((member) => member.role === 'owner').length;
  if (context.membersPending) {
    return (
      <div role="status" aria-label="Loading members" className="p-3">
        <RowsSkeleton rows={5} height={40} />
      </div>
    );
  }
  if (context.membersError) {
    const failed = context.membersError;
    return (
      <div className="p-3">
        <ErrorState
          title="Members could not be loaded"
          error={failed.error}
          onRetry={() => void failed.refetch()}
        />
      </div>
    );
  }
  if (shown.length === 0) {
    return search.trim() ? (
      <EmptyState
        icon={<Users />}
        title="No members match that search"
        description="Search by name, login, email or role."
      />
    ) : (
      <EmptyState
        icon={<Users />}
        title="No members yet"
        description="Invite people to the organization to give them access to this project."
      />
    );
  }
  return (
    <DataTable caption="Members" columns={COLUMNS} minWidth={640} fixed>
      {shown.map((member) => (
        <MemberRow
          key={member.user.id}
          member={member}
          context={context}
          ownerCount={ownerCount}
          roleChange={roleChange}
        />
      ))}
    </DataTable>
  );
}

export function MembersTab({ context }: { context: ProjectContext }) {
  const [search, setSearch] = useState('');
  return (
    <div className="flex flex-col gap-4">
      <Panel>
        <div className="flex flex-wrap items-center gap-2 border-b border-line-subtle px-4 py-3">
          <SearchInput
            size="sm"
            className="w-[260px]"
            placeholder="Search members"
            aria-label="Search members"
            clearable
            value={search}
            onValueChange={setSearch}
          />
          <Pill size="xs" tone="neutral" icon={<ShieldCheck />}>
            You are {Role.label(context.myRole)}
          </Pill>
          <span className="ml-auto">
            {context.canManage ? (
              <ButtonLink size="sm" to={routes.settings('members')}>
                <UserPlus aria-hidden className="size-3.5" />
                Invite member
              </ButtonLink>
            ) : (
              <ReasonTooltip reason={INVITE_REASON}>
                <Button size="sm" disabled leftIcon={<UserPlus className="size-3.5" />}>
                  Invite member
                </Button>
              </ReasonTooltip>
            )}
          </span>
        </div>
        <MemberList context={context} search={search} />
      </Panel>
      <SectionCard title="Permissions by role" icon={<Shield />} flush>
        <PermissionMatrix />
      </SectionCard>
    </div>
  );
}
