import { Trash2 } from 'lucide-react';
import type { SecretRecord } from '../../../core/stores';
import {
  Button,
  Dialog,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
} from '../../../kit';

export function DeleteSecretDialog({
  secret,
  onConfirm,
  onClose,
}: {
  /** The secret to delete; null keeps the dialog closed. */
  secret: SecretRecord | null;
  onConfirm: (secret: SecretRecord) => void;
  onClose: () => void;
}) {
  return (
    <Dialog open={secret !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent size="sm">
        <DialogHeader>
          <DialogTitle>Delete this secret?</DialogTitle>
          <DialogDescription>
            {secret?.name} will be removed from {secret?.scopeName}. Deployments that read it will
            fail until it is recreated.
          </DialogDescription>
        </DialogHeader>
        <DialogFooter>
          <Button onClick={onClose}>Keep secret</Button>
          <Button
            variant="danger"
            leftIcon={<Trash2 className="size-3.5" />}
            onClick={() => secret && onConfirm(secret)}
          >
            Delete secret
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
