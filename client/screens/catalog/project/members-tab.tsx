import { Shield, ShieldCheck, UserPlus, Users } from 'lucide-react';
import { useMemo, useState } from 'react';
import { displayName, type OrganizationMember } from '../../../core/records';
import { routes } from '../../../core/routes';
import { Role } from '../../../core/vocabulary';
import {
  Avatar,
  Button,
  ButtonLink,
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
} from '../../../kit';
import { INVITE_REASON } from '../../shared/members/member-rules';
import { PermissionMatrix } from '../../shared/members/permission-matrix';
import { memberLockReason, roleOffered, searchMembers } from './member-rules';
import type { ProjectContext } from './use-project-context';
import { useRoleChange } from './use-role-change';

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
    <tr className="border-b border-line-subtle last:border-b-0">
      <td className="px-4 py-2">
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
      </td>
      <td className="truncate px-2 py-2 text-sm text-fg-muted">{member.user.email}</td>
      <td className="px-2 py-2 text-sm text-fg-muted">
        <RelativeTime value={member.created_at} />
      </td>
      <td className="py-2 pr-4 pl-2 text-right">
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
      </td>
    </tr>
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
    <div className="overflow-x-auto">
      <table className="w-full min-w-[640px] table-fixed border-collapse text-left">
        <thead>
          <tr className="border-b border-line-subtle text-sm text-fg-3">
            <th scope="col" className="w-[36%] px-4 py-2 font-medium">
              Member
            </th>
            <th scope="col" className="px-2 py-2 font-medium">
              Email
            </th>
            <th scope="col" className="w-28 px-2 py-2 font-medium">
              Joined
            </th>
            <th scope="col" className="w-[180px] py-2 pr-4 pl-2 text-right font-medium">
              Role
            </th>
          </tr>
        </thead>
        <tbody>
          {shown.map((member) => (
            <MemberRow
              key={member.user.id}
              member={member}
              context={context}
              ownerCount={ownerCount}
              roleChange={roleChange}
            />
          ))}
        </tbody>
      </table>
    </div>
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
