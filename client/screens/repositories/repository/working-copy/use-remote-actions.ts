import {
  gitErrorMessage,
  useGitFetch,
  useGitPull,
  useGitPush,
  useGitStash,
  useGitStashPop,
  type GitStatus,
} from '../../../../core/git';
import { useToast } from '../../../../core/toast';
import { fetchSummary } from './toolbar-rules';

/** The toolbar's commands on the working copy, each with the toasts that report it. */
export function useRemoteActions(path: string, status: GitStatus) {
  const { toast } = useToast();
  const fetch = useGitFetch(path);
  const pull = useGitPull(path);
  const push = useGitPush(path);
  const stash = useGitStash(path);
  const pop = useGitStashPop(path);
  const failed = (title: string) => (error: unknown) =>
    toast({ title, description: gitErrorMessage(error), tone: 'danger' });

  return {
    fetch: {
      busy: fetch.isPending,
      run: () =>
        fetch.mutate(undefined, {
          onSuccess: (result) =>
            toast({ title: 'Fetched from origin', description: fetchSummary(result) }),
          onError: failed('Fetch failed'),
        }),
    },
    pull: {
      busy: pull.isPending,
      run: () =>
        pull.mutate(
          { branch: status.branch },
          {
            onSuccess: () => toast({ title: 'Pulled from origin', tone: 'success' }),
            onError: failed('Pull failed'),
          },
        ),
    },
    push: {
      busy: push.isPending,
      run: () =>
        push.mutate(
          { branch: status.branch, set_upstream: !status.upstream, force: false },
          {
            onSuccess: () => toast({ title: 'Pushed to origin', tone: 'success' }),
            onError: failed('Push failed'),
          },
        ),
    },
    stash: {
      busy: stash.isPending,
      run: () =>
        stash.mutate(undefined, {
          onSuccess: () => toast({ title: 'Changes stashed' }),
          onError: failed('Stash failed'),
        }),
    },
    pop: {
      busy: pop.isPending,
      run: () =>
        pop.mutate(undefined, {
          onSuccess: () => toast({ title: 'Stash popped' }),
          onError: failed('Stash pop failed'),
        }),
    },
  };
}
