import { Unlink } from 'lucide-react';
import { ConfirmDialog } from '../../../kit';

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
    <ConfirmDialog
      open={open}
      onOpenChange={(next) => !next && onClose()}
      title="Disconnect GitHub?"
      description={`Vantor Tarnhold will stop fetching repositories, opening pull requests and receiving webhooks for ${login ? `@${login}` : 'your account'}. Your data in Vantor Tarnhold is kept.`}
      cancelLabel="Keep connected"
      confirmLabel="Disconnect"
      confirmIcon={<Unlink className="size-3.5" />}
      onConfirm={onConfirm}
    />
  );
}
