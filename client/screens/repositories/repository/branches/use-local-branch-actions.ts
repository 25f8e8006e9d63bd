import {
  gitErrorMessage,
  useGitCheckout,
  useGitCreateBranch,
  useGitPush,
} from '../../../../core/git';
import { useToast } from '../../../../core/toast';

/** The working-copy side of branch work, each with the toasts that report it. */
export function useLocalBranchActions(path: string | null) {
  const { toast } = useToast();
  const checkout = useGitCheckout(path);
  const createBranch = useGitCreateBranch(path);
  const push = useGitPush(path);

  return {
    checkout: (name: string) =>
      checkout.mutateAsync(name).then(
        () => toast({ title: `Checked out ${name}`, tone: 'success' }),
        (error: unknown) =>
          toast({ title: 'Checkout failed', description: gitErrorMessage(error), tone: 'danger' }),
      ),
    /** Resolves to whether the working copy took the branch. */
    createBranch: (name: string, from: string, andCheckout: boolean) =>
      createBranch.mutateAsync({ name, from, checkout: andCheckout }).then(
        () => true,
        (error: unknown) => {
          toast({
            title: 'Branch created, local copy failed',
            description: gitErrorMessage(error),
            tone: 'warning',
          });
          return false;
        },
      ),
    publish: (name: string) =>
      push.mutateAsync({ branch: name, set_upstream: true, force: false }).then(
        () => {
          toast({
            title: `Published ${name}`,
            description: 'origin now tracks this branch',
            tone: 'success',
          });
          return true;
        },
        (error: unknown) => {
          toast({ title: 'Push failed', description: gitErrorMessage(error), tone: 'danger' });
          return false;
        },
      ),
    publishing: push.isPending,
  };
}
