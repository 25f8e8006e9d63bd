import { MailPlus } from 'lucide-react';
import { formatRelativeTime } from '../../../core/format';
import { useNow } from '../../../core/hooks';
import { settingsStore, useSettingsStore } from '../../../core/stores';
import {
  Button,
  DataCell,
  DataRow,
  DataTable,
  EmptyState,
  Pill,
  type DataColumn,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { resendInvitation, revokeInvitation } from '../../shared/members/member-rules';

const COLUMNS: readonly DataColumn[] = [
  { label: 'Email' },
  { label: 'Role' },
  { label: 'Sent' },
  { label: 'Status' },
  { label: 'Actions', align: 'end' },
];

export function InvitationsCard() {
  const invitations = useSettingsStore((state) => state.invitations);
  const now = useNow();
  const update = settingsStore.getState().setInvitations;
  return (
    <SettingsCard
      title="Invitations"
      description="Invitations you have sent from this device that have not been accepted yet."
      flush
    >
      {invitations.length === 0 ? (
        <EmptyState
          size="sm"
          icon={<MailPlus />}
          title="No pending invitations"
          description="Invite someone from the members table above and it appears here until they accept."
        />
      ) : (
        <DataTable caption="Invitations" columns={COLUMNS} minWidth={560}>
          {invitations.map((invitation) => {
            const pending = invitation.status === 'pending';
            return (
              <DataRow key={invitation.id}>
                <DataCell className="text-sm text-fg">{invitation.email}</DataCell>
                <DataCell className="font-mono text-sm text-fg-2">{invitation.role}</DataCell>
                <DataCell className="text-sm text-fg-3">
                  {formatRelativeTime(invitation.invitedAt, now)}
                </DataCell>
                <DataCell>
                  <Pill tone={pending ? 'warning' : 'neutral'} size="xs">
                    {invitation.status}
                  </Pill>
                </DataCell>
                <DataCell align="end" className="whitespace-nowrap">
                  <Button
                    variant="ghost"
                    size="sm"
                    disabled={!pending}
                    aria-label={`Resend the invitation to ${invitation.email}`}
                    onClick={() =>
                      update((current) => resendInvitation(current, invitation.id, new Date()))
                    }
                  >
                    Resend
                  </Button>
                  <Button
                    variant="ghost"
                    size="sm"
                    disabled={!pending}
                    aria-label={`Revoke the invitation to ${invitation.email}`}
                    onClick={() => update((current) => revokeInvitation(current, invitation.id))}
                  >
                    Revoke
                  </Button>
                </DataCell>
              </DataRow>
            );
          })}
        </DataTable>
      )}
    </SettingsCard>
  );
}
