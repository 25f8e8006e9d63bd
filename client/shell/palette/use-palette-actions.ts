import { useMutation, useQueryClient, type QueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { createBranch, createPullRequest } from '../../core/api/endpoints';
import { invokeGit, isDesktop } from '../../core/bridge';
import { errorMessage } from '../../core/hooks';
import { queryKeys, startDeploymentMutation } from '../../core/query';
import type { Environment, Repository } from '@vantor/contract';
import { repositoryBranchRoute, routes } from '../../core/routes';
import { authStore } from '../../core/session';
import { cycleThemePreference, uiStore } from '../../core/stores';
import { useToast } from '../../core/toast';
import { visitRepository, workspaceStore } from '../../core/workspace';
import type { PalettePrompt } from './palette-item';
import {
  committedTitle,
  syncDescription,
  validateBranchName,
  validateCommitMessage,
  validatePullRequestTitle,
} from './palette-prompts';

/** Local git answers are cached under keys that begin with "git" and name the working copy. */
function invalidateGit(queryClient: QueryClient, path: string): Promise<void> {
  return queryClient.invalidateQueries({
    predicate: ({ queryKey }) => queryKey[0] === 'git' && queryKey.includes(path),
  });
}

export interface PaletteActionContext {
  readonly repository: Repository | null;
  readonly branch: string | null;
  readonly workingCopyPath: string | null;
  readonly close: () => void;
}

/** Everything the palette's commands and items do to the window, the API and the working copy. */
export function usePaletteActions({
  repository,
  branch,
  workingCopyPath,
  close,
}: PaletteActionContext) {
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const { toast } = useToast();
  const startDeployment = useMutation(startDeploymentMutation(queryClient));

  const go = (route: string) => {
    void navigate(route);
    close();
  };

  const checkout = (name: string) => {
    workspaceStore.getState().selectBranch(name);
    if (repository) void navigate(repositoryBranchRoute(repository.id, name));
    close();
    if (!isDesktop() || !workingCopyPath) return;
    const path = workingCopyPath;
    invokeGit('git_checkout', { path, branch: name })
      .then(async () => {
        await invalidateGit(queryClient, path);
        toast({ title: `Checked out ${name}`, tone: 'success' });
      })
      .catch((failure: unknown) => {
        toast({
          title: `Could not check out ${name}`,
          description: errorMessage(failure, 'The working copy refused the checkout.'),
          tone: 'danger',
        });
      });
  };

  const sync = async (kind: 'push' | 'pull') => {
    close();
    if (!workingCopyPath) return;
    const path = workingCopyPath;
    const branchArg = branch ? { branch } : {};
    try {
      const result =
        kind === 'push'
          ? await invokeGit('git_push', {
              path,
              remote: 'origin',
              ...branchArg,
              set_upstream: true,
              force: false,
            })
          : await invokeGit('git_pull', { path, remote: 'origin', ...branchArg });
      await invalidateGit(queryClient, path);
      const description = syncDescription(result);
      toast({
        title: kind === 'push' ? 'Pushed to origin' : 'Pulled from origin',
        ...(description ? { description } : {}),
        tone: 'success',
      });
    } catch (failure) {
      toast({
        title: kind === 'push' ? 'Push failed' : 'Pull failed',
        description: errorMessage(failure, 'The remote refused the operation.'),
        tone: 'danger',
      });
    }
  };

  const deploy = async (environment: Environment) => {
    close();
    try {
      const deployment = await startDeployment.mutateAsync({
        environmentId: environment.id,
        branch: environment.branch,
      });
      void navigate(routes.deployment(deployment.id));
      toast({
        title: `Deploying to ${environment.name}`,
        description: `${deployment.branch} · ${deployment.short_sha}`,
        tone: 'info',
      });
    } catch (failure) {
      toast({
        title: `Could not deploy to ${environment.name}`,
        description: errorMessage(failure, 'The deployment request failed.'),
        tone: 'danger',
      });
    }
  };

  const openRepository = (chosen: Repository) => {
    visitRepository(chosen);
    go(routes.repository(chosen.id));
  };

  const createBranchPrompt = (): PalettePrompt | null => {
    if (!repository) return null;
    const base = branch ?? repository.default_branch;
    return {
      id: 'create-branch',
      title: `New branch from ${base}`,
      placeholder: 'feature/payment-retry',
      initialValue: '',
      submitLabel: 'Create branch',
      hint: `Created in ${repository.full_name}`,
      validate: validateBranchName,
      submit: async (value) => {
        const name = value.trim();
        await createBranch(repository.id, { name, from: base });
        await queryClient.invalidateQueries({
          queryKey: queryKeys.repositories.branches(repository.id).slice(0, 3),
        });
        workspaceStore.getState().selectBranch(name);
        void navigate(repositoryBranchRoute(repository.id, name));
        toast({ title: `Created ${name}`, description: `Branched from ${base}.`, tone: 'success' });
      },
    };
  };

  const commitPrompt = (): PalettePrompt | null => {
    if (!workingCopyPath) return null;
    const path = workingCopyPath;
    return {
      id: 'commit',
      title: 'Commit staged changes',
      placeholder: 'Describe the change…',
      initialValue: '',
      submitLabel: 'Commit',
      hint: path,
      validate: validateCommitMessage,
      submit: async (value) => {
        const message = value.trim();
        const result = await invokeGit('git_commit', {
          path,
          message,
          amend: false,
          signoff: false,
        });
        await invalidateGit(queryClient, path);
        toast({ title: committedTitle(result), description: message, tone: 'success' });
      },
    };
  };

  const createPullRequestPrompt = (): PalettePrompt | null => {
    if (!repository || !branch || branch === repository.default_branch) return null;
    const target = repository.default_branch;
    return {
      id: 'create-pull-request',
      title: `New pull request from ${branch}`,
      placeholder: 'Implement payment gateway',
      initialValue: '',
      submitLabel: 'Create pull request',
      hint: `${branch} → ${target}`,
      validate: validatePullRequestTitle,
      submit: async (value) => {
        const created = await createPullRequest(repository.id, {
          source_branch: branch,
          target_branch: target,
          title: value.trim(),
          description: '',
          draft: false,
        });
        await queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.all });
        void navigate(routes.pullRequest(created.id));
        toast({ title: `Opened #${created.number}`, description: created.title, tone: 'success' });
      },
    };
  };

  return {
    go,
    checkout,
    deploy,
    openRepository,
    push: () => sync('push'),
    pull: () => sync('pull'),
    createBranchPrompt,
    commitPrompt,
    createPullRequestPrompt,
    toggleSidebar: () => {
      uiStore.getState().toggleSidebar();
      close();
    },
    toggleRightPanel: () => {
      uiStore.getState().toggleRail();
      close();
    },
    switchTheme: () => {
      const preference = cycleThemePreference();
      close();
      toast({ title: `Theme: ${preference}` });
    },
    signOut: () => {
      authStore.getState().logout();
      close();
      void navigate(routes.dashboard());
    },
  };
}
