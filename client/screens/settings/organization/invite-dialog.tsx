import { Mail } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { ApiError } from '../../../core/api';
import { settingsStore } from '../../../core/stores';
import { Role } from '../../../core/vocabulary';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  Input,
  Label,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import type { Organization } from '@vantor/contract';
import { fieldNote, SettingsField } from '../parts/settings-field';
import { useInviteMember } from './api/use-member-mutations';
import { canGrantOwner, invitationAddress, newInvitation } from '../../shared/members/member-rules';

function InviteForm({
  organization,
  viewerRole,
  onDone,
}: {
  organization: Organization;
  viewerRole: Role | null;
  onDone: () => void;
}) {
  const [email, setEmail] = useState('');
  const [role, setRole] = useState<Role>('developer');
  const [error, setError] = useState<string | null>(null);
  const invite = useInviteMember(organization.id);

  function submit(event: FormEvent) {
    event.preventDefault();
    const address = invitationAddress(email);
    if (address === null) {
      setError('Enter a valid email address.');
      return;
    }
    setError(null);
    invite.mutate(
      { email: address, role },
      {
        onSuccess: () => {
          settingsStore
            .getState()
            .setInvitations((current) => [newInvitation(address, role, new Date()), ...current]);
          setEmail('');
          onDone();
        },
        onError: (failure) =>
          setError(
            failure instanceof ApiError ? failure.message : 'The invitation could not be sent.',
          ),
      },
    );
  }

  return (
    <form onSubmit={submit} noValidate>
      <DialogHeader>
        <DialogTitle>Invite a member</DialogTitle>
        <DialogDescription>
          They receive an email invitation and join {organization.name} with the role you pick.
        </DialogDescription>
      </DialogHeader>
      <DialogBody className="flex flex-col gap-4">
        <SettingsField
          id="invite-email"
          label="Email address"
          hint="Work addresses only; personal domains are rejected by the server policy."
          error={error}
        >
          <Input
            id="invite-email"
            type="email"
            autoFocus
            leftIcon={<Mail />}
            placeholder="teammate@brindlecove.dev"
            value={email}
            invalid={error !== null}
            aria-describedby={fieldNote('invite-email', error)}
            onChange={(event) => {
              setEmail(event.target.value);
              setError(null);
            }}
          />
        </SettingsField>
        <div className="flex flex-col gap-1.5">
          <Label htmlFor="invite-role">Role</Label>
          <Select value={role} onValueChange={(value) => setRole(value as Role)}>
            <SelectTrigger id="invite-role" aria-label="Invitation role">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              {Role.values.map((value) => (
                <SelectItem
                  key={value}
                  value={value}
                  disabled={value === 'owner' && !canGrantOwner(viewerRole)}
                >
                  {Role.label(value)}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
      </DialogBody>
      <DialogFooter>
        <Button onClick={onDone}>Cancel</Button>
        <Button type="submit" variant="primary" loading={invite.isPending}>
          Send invitation
        </Button>
      </DialogFooter>
    </form>
  );
}

export function InviteDialog({
  open,
  onOpenChange,
  organization,
  viewerRole,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  organization: Organization;
  viewerRole: Role | null;
}) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent size="sm">
        {/* Mounted only while open, so every opening starts from an empty form. */}
        {open && (
          <InviteForm
            organization={organization}
            viewerRole={viewerRole}
            onDone={() => onOpenChange(false)}
          />
        )}
      </DialogContent>
    </Dialog>
  );
}
