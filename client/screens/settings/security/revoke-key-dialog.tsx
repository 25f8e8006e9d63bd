import { KeyRound } from 'lucide-react';
import type { ApiKeyRecord } from '../../../core/stores';
import {
  Button,
  Dialog,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
} from '../../../kit';

export function RevokeKeyDialog({
  apiKey,
  onConfirm,
  onClose,
}: {
  /** The key to revoke; null keeps the dialog closed. */
  apiKey: ApiKeyRecord | null;
  onConfirm: (apiKey: ApiKeyRecord) => void;
  onClose: () => void;
}) {
  return (
    <Dialog open={apiKey !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent size="sm">
        <DialogHeader>
          <DialogTitle>Revoke this key?</DialogTitle>
          <DialogDescription>
            Any runner using “{apiKey?.name}” ({apiKey?.prefix}…) will start receiving 401 responses
            immediately.
          </DialogDescription>
        </DialogHeader>
        <DialogFooter>
          <Button onClick={onClose}>Keep key</Button>
          <Button
            variant="danger"
            leftIcon={<KeyRound className="size-3.5" />}
            onClick={() => apiKey && onConfirm(apiKey)}
          >
            Revoke key
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
