import { MailPlus } from 'lucide-react';
import { formatRelativeTime } from '../../../core/format';
import { useNow } from '../../../core/hooks';
import { settingsStore, useSettingsStore } from '../../../core/stores';
import { Button, EmptyState, Pill } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { resendInvitation, revokeInvitation } from '../../shared/members/member-rules';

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
        <div className="overflow-x-auto">
          <table className="w-full min-w-[560px] border-collapse text-left">
            <thead>
              <tr className="border-b border-line-subtle text-sm text-fg-3">
                {['Email', 'Role', 'Sent', 'Status'].map((column) => (
                  <th key={column} scope="col" className="px-4 py-2 font-medium">
                    {column}
                  </th>
                ))}
                <th scope="col" className="px-4 py-2 text-right font-medium">
                  Actions
                </th>
              </tr>
            </thead>
            <tbody>
              {invitations.map((invitation) => {
                const pending = invitation.status === 'pending';
                return (
                  <tr key={invitation.id} className="border-b border-line-subtle last:border-b-0">
                    <td className="px-4 py-2 text-sm text-fg">{invitation.email}</td>
                    <td className="px-4 py-2 font-mono text-sm text-fg-2">{invitation.role}</td>
                    <td className="px-4 py-2 text-sm text-fg-3">
                      {formatRelativeTime(invitation.invitedAt, now)}
                    </td>
                    <td className="px-4 py-2">
                      <Pill tone={pending ? 'warning' : 'neutral'} size="xs">
                        {invitation.status}
                      </Pill>
                    </td>
                    <td className="px-4 py-2 text-right whitespace-nowrap">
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
                        onClick={() =>
                          update((current) => revokeInvitation(current, invitation.id))
                        }
                      >
                        Revoke
                      </Button>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </SettingsCard>
  );
}
