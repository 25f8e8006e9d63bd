import { Building2 } from 'lucide-react';
import { useState } from 'react';
import { useViewerRole } from '../../../core/query';
import type { Organization } from '@vantor/contract';
import { canAct } from '../../../core/vocabulary';
import { Avatar, EmptyState, Input } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { SettingsError } from '../parts/settings-error';
import { SettingsField } from '../parts/settings-field';
import { TableSkeleton } from '../parts/settings-skeleton';
import { useSettingsOrganization } from './api/organization-queries';
import { InvitationsCard } from './invitations-card';
import { InviteDialog } from './invite-dialog';
import { MembersCard } from './members-card';
import { PermissionsCard } from './permissions-card';

function OrganizationProfile({ organization }: { organization: Organization }) {
  return (
    <div className="flex flex-col gap-4">
      <div className="flex items-center gap-3">
        <Avatar name={organization.name} src={organization.avatar_url} size={40} />
        <div className="min-w-0">
          <p className="truncate text-md font-semibold text-fg-strong">{organization.name}</p>
          <p className="truncate font-mono text-sm text-fg-3">{organization.slug}</p>
        </div>
      </div>
      <div className="grid gap-4 sm:grid-cols-2">
        <SettingsField
          id="organization-name"
          label="Name"
          hint="Renaming an organization is an owner-only action performed on the server."
        >
          <Input
            id="organization-name"
            value={organization.name}
            disabled
            readOnly
            aria-describedby="organization-name-hint"
          />
        </SettingsField>
        <SettingsField
          id="organization-slug"
          label="Slug"
          hint="Used in URLs and webhook payloads."
        >
          <Input
            id="organization-slug"
            className="font-mono"
            value={organization.slug}
            disabled
            readOnly
            aria-describedby="organization-slug-hint"
          />
        </SettingsField>
        <div className="sm:col-span-2">
          <SettingsField
            id="organization-avatar"
            label="Avatar URL"
            hint="Set from the organization profile on the identity provider."
          >
            <Input
              id="organization-avatar"
              className="font-mono"
              value={organization.avatar_url}
              placeholder="Derived from the organization initials"
              disabled
              readOnly
              aria-describedby="organization-avatar-hint"
            />
          </SettingsField>
        </div>
      </div>
    </div>
  );
}

export function OrganizationSection() {
  const { query, organization } = useSettingsOrganization();
  const { role } = useViewerRole();
  const [inviting, setInviting] = useState(false);

  return (
    <>
      <SettingsCard
        title="Organization profile"
        description="How this organization appears across Vantor Tarnhold."
        flush={query.isPending}
      >
        {query.isPending ? (
          <TableSkeleton rows={2} columns={2} />
        ) : query.isError ? (
          <SettingsError
            title="Organization unavailable"
            error={query.error}
            fallback="The organization could not be loaded."
            onRetry={() => void query.refetch()}
            retrying={query.isFetching}
          />
        ) : organization === null ? (
          <EmptyState
            size="sm"
            icon={<Building2 />}
            title="No organization"
            description="This account does not belong to an organization yet."
          />
        ) : (
          <OrganizationProfile organization={organization} />
        )}
      </SettingsCard>
      {organization && (
        <>
          <MembersCard
            organization={organization}
            viewerRole={role}
            canInvite={canAct(role, 'organization.manage')}
            onInvite={() => setInviting(true)}
          />
          <InviteDialog
            open={inviting}
            onOpenChange={setInviting}
            organization={organization}
            viewerRole={role}
          />
        </>
      )}
      <InvitationsCard />
      <PermissionsCard />
    </>
  );
}
