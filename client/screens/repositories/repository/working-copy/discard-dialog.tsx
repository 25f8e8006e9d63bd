import { countLabel } from '../../../../core/format';
import { ConfirmDialog } from '../../../../kit';

/** Asks before working-tree changes are thrown away, naming every file. */
export function DiscardDialog({
  files,
  busy,
  error,
  onCancel,
  onConfirm,
}: {
  files: readonly string[] | null;
  busy: boolean;
  error: unknown;
  onCancel: () => void;
  onConfirm: () => void;
}) {
  return (
    <ConfirmDialog
      open={files !== null}
      onOpenChange={(open) => !open && onCancel()}
      title={`Discard ${countLabel(files?.length ?? 0, 'file')}?`}
      description="The changes are removed from the working copy. Git keeps no copy of them, so this cannot be undone."
      confirmLabel="Discard changes"
      busy={busy}
      error={error}
      onConfirm={onConfirm}
    >
      <ul
        aria-label="Files to discard"
        className="max-h-40 overflow-auto rounded-md border border-line-subtle bg-surface-2 px-2.5 py-1.5 font-mono text-xs text-fg-2"
      >
        {files?.map((file) => (
          <li key={file} className="truncate" title={file}>
            {file}
          </li>
        ))}
      </ul>
    </ConfirmDialog>
  );
}
