import { KeyRound } from 'lucide-react';
import type { ApiKeyRecord } from '../../../core/stores';
import { ConfirmDialog } from '../../../kit';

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
    <ConfirmDialog
      open={apiKey !== null}
      onOpenChange={(open) => !open && onClose()}
      title="Revoke this key?"
      description={`Any runner using “${apiKey?.name}” (${apiKey?.prefix}…) will start receiving 401 responses immediately.`}
      cancelLabel="Keep key"
      confirmLabel="Revoke key"
      confirmIcon={<KeyRound className="size-3.5" />}
      onConfirm={() => apiKey && onConfirm(apiKey)}
    />
  );
}
