import { Unlink } from 'lucide-react';
import {
  Button,
  Dialog,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
} from '../../../kit';

export function DisconnectDialog({
  open,
  login,
  onConfirm,
  onClose,
}: {
  open: boolean;
  login: string | null;
  onConfirm: () => void;
  onClose: () => void;
}) {
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onClose()}>
      <DialogContent size="sm">
        <DialogHeader>
          <DialogTitle>Disconnect GitHub?</DialogTitle>
          <DialogDescription>
            Vantor Tarnhold will stop fetching repositories, opening pull requests and receiving
            webhooks for {login ? `@${login}` : 'your account'}. Your data in Vantor Tarnhold is
            kept.
          </DialogDescription>
        </DialogHeader>
        <DialogFooter>
          <Button onClick={onClose}>Keep connected</Button>
          <Button variant="danger" leftIcon={<Unlink className="size-3.5" />} onClick={onConfirm}>
            Disconnect
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
