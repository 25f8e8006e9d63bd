import { ConfirmDialog } from '../../../../kit';
import { useLocalBranchActions } from './use-local-branch-actions';

/** Pushes a branch to origin and makes origin's copy its upstream. */
export function PublishBranchDialog({
  name,
  localPath,
  onClose,
}: {
  name: string | null;
  localPath: string | null;
  onClose: () => void;
}) {
  const local = useLocalBranchActions(localPath);
  return (
    <ConfirmDialog
      open={name !== null}
      onOpenChange={(open) => !open && onClose()}
      title={`Publish ${name ?? ''}?`}
      description="The branch is pushed to origin and set as this branch's upstream, so future pulls and pushes need no arguments."
      confirmLabel="Publish branch"
      tone="primary"
      busy={local.publishing}
      onConfirm={() => {
        if (!name) return;
        void local.publish(name).then((published) => published && onClose());
      }}
    />
  );
}
