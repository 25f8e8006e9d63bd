import { UserMinus } from 'lucide-react';
import { ApiError, lacksOperation } from '../../../core/api';
import { displayName, type Organization, type OrganizationMember } from '@vantor/contract';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  InlineAlert,
} from '../../../kit';
import { SettingsError } from '../parts/settings-error';
import { useRemoveMember } from './api/use-member-mutations';

export function RemoveMemberDialog({
  member,
  organization,
  onClose,
}: {
  /** The member to remove; null keeps the dialog closed. */
  member: OrganizationMember | null;
  organization: Organization;
  onClose: () => void;
}) {
  const remove = useRemoveMember(organization.id);
  const name = member ? displayName(member.user) : '';
  // The platform's contract has no removal: a server without it cannot do this at all.
  const unsupported = remove.isError && lacksOperation(remove.error);
  const close = () => {
    remove.reset();
    onClose();
  };
  return (
    <Dialog open={member !== null} onOpenChange={(open) => !open && close()}>
      <DialogContent size="sm">
        <DialogHeader>
          <DialogTitle>Remove {name}?</DialogTitle>
          <DialogDescription>
            {name} loses access to {organization.name} at once. Their account, commits and reviews
            are kept; invite them again to restore access.
          </DialogDescription>
        </DialogHeader>
        {unsupported && (
          <DialogBody>
            <InlineAlert
              title="This server cannot remove members"
              message={`Its API has no way to remove a member, so ${name} keeps access. Remove them where the organization is administered.`}
            />
          </DialogBody>
        )}
        {remove.isError && !unsupported && (
          <DialogBody>
            <SettingsError
              title="Member not removed"
              error={
                remove.error instanceof ApiError
                  ? remove.error
                  : new ApiError('INTERNAL_ERROR', 'The member could not be removed.')
              }
            />
          </DialogBody>
        )}
        <DialogFooter>
          <Button onClick={close}>Keep member</Button>
          <Button
            variant="danger"
            leftIcon={<UserMinus className="size-3.5" />}
            loading={remove.isPending}
            disabled={unsupported}
            onClick={() => member && remove.mutate(member, { onSuccess: close })}
          >
            Remove member
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
