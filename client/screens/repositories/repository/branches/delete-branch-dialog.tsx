import { countLabel } from '../../../../core/format';
import type { Branch } from '@vantor/contract';
import { useToast } from '../../../../core/toast';
import { ConfirmDialog, cx } from '../../../../kit';
import { useDeleteBranch } from '../api/use-branch-mutations';

/** What is lost with the branch: its commits not on the default branch, or nothing. */
export function deletionWarning(
  branch: Pick<Branch, 'name' | 'ahead'>,
  defaultBranch: string,
): { text: string; loses: boolean } {
  if (branch.ahead > 0) {
    return {
      loses: true,
      text: `${branch.name} is ${countLabel(branch.ahead, 'commit')} ahead of ${defaultBranch}. Those commits are not merged anywhere else and become unreachable once the branch is gone.`,
    };
  }
  return {
    loses: false,
    text: `${branch.name} has no commits that are missing from ${defaultBranch}, so nothing is lost.`,
  };
}

export function DeleteBranchDialog({
  repositoryId,
  branch,
  defaultBranch,
  onDeleted,
  onClose,
}: {
  repositoryId: string;
  branch: Branch | null;
  defaultBranch: string;
  onDeleted: (name: string) => void;
  onClose: () => void;
}) {
  const { toast } = useToast();
  const remove = useDeleteBranch(repositoryId);
  const warning = branch ? deletionWarning(branch, defaultBranch) : null;
  const close = () => {
    remove.reset();
    onClose();
  };
  return (
    <ConfirmDialog
      open={branch !== null}
      onOpenChange={(open) => !open && close()}
      title={`Delete ${branch?.name ?? ''}?`}
      description="The branch reference is removed from the repository."
      confirmLabel="Delete branch"
      busy={remove.isPending}
      error={remove.isError ? remove.error : undefined}
      onConfirm={() => {
        if (!branch) return;
        remove.mutate(branch.name, {
          onSuccess: () => {
            toast({ title: `Deleted ${branch.name}`, tone: 'success' });
            onDeleted(branch.name);
            close();
          },
        });
      }}
    >
      {warning && (
        <p
          className={cx(
            'rounded-md p-3 text-sm',
            warning.loses
              ? 'border border-danger/30 bg-danger-subtle text-fg'
              : 'border border-line text-fg-2',
          )}
        >
          {warning.text}
        </p>
      )}
    </ConfirmDialog>
  );
}
