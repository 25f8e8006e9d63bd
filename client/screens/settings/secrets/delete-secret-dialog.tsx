import { Trash2 } from 'lucide-react';
import type { SecretRecord } from '../../../core/stores';
import { ConfirmDialog } from '../../../kit';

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
    <ConfirmDialog
      open={secret !== null}
      onOpenChange={(open) => !open && onClose()}
      title="Delete this secret?"
      description={`${secret?.name} will be removed from ${secret?.scopeName}. Deployments that read it will fail until it is recreated.`}
      cancelLabel="Keep secret"
      confirmLabel="Delete secret"
      confirmIcon={<Trash2 className="size-3.5" />}
      onConfirm={() => secret && onConfirm(secret)}
    />
  );
}
