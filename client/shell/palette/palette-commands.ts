import {
  ArrowDownToLine,
  ArrowUpFromLine,
  FileText,
  FolderGit2,
  GitBranch,
  GitBranchPlus,
  GitCommitHorizontal,
  GitPullRequest,
  GitPullRequestCreate,
  LogOut,
  PanelLeft,
  PanelRight,
  Rocket,
  Search,
  Server,
  Settings,
  SunMoon,
} from 'lucide-react';
import type { Repository } from '@vantor/contract';
import { navItems } from '../navigation/nav-items';
import type { PaletteItem, PaletteViewId } from './palette-item';

export const UNAVAILABLE = {
  noRepository: 'Open a repository first — the palette acts on the current one.',
  noBranch: 'Select a branch in the sidebar first.',
  notDesktop: 'Git runs in the Vantor Tarnhold desktop app, not in a browser tab.',
  noWorkingCopy: 'No working copy is linked for this repository yet.',
} as const;

export interface CommandContext {
  readonly repository: Pick<Repository, 'id' | 'full_name' | 'default_branch'> | null;
  readonly branch: string | null;
  readonly desktop: boolean;
  /** The working copy of the selected repository on this device. */
  readonly workingCopyPath: string | null;
  readonly signedIn: boolean;
}

/** What the commands do; the palette wires these to the window, stores and API. */
export interface CommandActions {
  readonly openView: (view: PaletteViewId) => void;
  readonly createBranch: () => void;
  readonly commit: () => void;
  readonly push: () => Promise<void>;
  readonly pull: () => Promise<void>;
  readonly createPullRequest: () => void;
  readonly focusSearch: () => void;
  readonly toggleSidebar: () => void;
  readonly toggleRightPanel: () => void;
  readonly switchTheme: () => void;
  readonly signOut: () => void;
  /** Opens an app route and closes the palette. */
  readonly go: (route: string) => void;
}

/** Why git cannot run for the current selection, or undefined when it can. */
export function gitUnavailableReason(context: CommandContext): string | undefined {
  if (!context.repository) return UNAVAILABLE.noRepository;
  if (!context.desktop) return UNAVAILABLE.notDesktop;
  if (!context.workingCopyPath) return UNAVAILABLE.noWorkingCopy;
  return undefined;
}

function pullRequestUnavailableReason({ repository, branch }: CommandContext) {
  if (!repository) return UNAVAILABLE.noRepository;
  if (!branch) return UNAVAILABLE.noBranch;
  if (branch === repository.default_branch) return `${branch} is already the target branch.`;
  return undefined;
}

type CommandRow = Omit<PaletteItem, 'subtitle' | 'disabledReason'> & {
  readonly subtitle?: string | undefined;
  readonly disabledReason?: string | undefined;
};

/** Drops absent optional members, so that "unavailable" is only ever a real text. */
function command(row: CommandRow): PaletteItem {
  return Object.fromEntries(
    Object.entries(row).filter(([, value]) => value !== undefined),
  ) as unknown as PaletteItem;
}

/** Every command in its fixed order; sign-out only while signed in. */
export function buildCommands(context: CommandContext, actions: CommandActions): PaletteItem[] {
  const { repository, branch } = context;
  const noRepository = repository ? undefined : UNAVAILABLE.noRepository;
  const git = gitUnavailableReason(context);
  const base = branch ?? repository?.default_branch;

  const commands: PaletteItem[] = [
    command({
      id: 'open-repository',
      title: 'Open repository',
      subtitle: repository ? `Current: ${repository.full_name}` : undefined,
      group: 'Repository',
      icon: FolderGit2,
      keywords: ['repo', 'clone', 'source', 'project'],
      perform: () => actions.openView('repositories'),
    }),
    command({
      id: 'switch-branch',
      title: 'Switch branch',
      subtitle: branch ? `Current: ${branch}` : undefined,
      group: 'Git',
      icon: GitBranch,
      keywords: ['checkout', 'head'],
      disabledReason: noRepository,
      perform: () => actions.openView('branches'),
    }),
    command({
      id: 'create-branch',
      title: 'Create branch',
      subtitle: base ? `From ${base}` : undefined,
      group: 'Git',
      icon: GitBranchPlus,
      keywords: ['new branch', 'fork'],
      disabledReason: noRepository,
      perform: actions.createBranch,
    }),
    command({
      id: 'commit',
      title: 'Commit',
      subtitle: 'Commit the staged changes in the working copy',
      group: 'Git',
      icon: GitCommitHorizontal,
      keywords: ['save', 'stage', 'message'],
      disabledReason: git,
      perform: actions.commit,
    }),
    command({
      id: 'push',
      title: 'Push',
      subtitle: branch ? `${branch} → origin` : 'Send local commits to origin',
      group: 'Git',
      icon: ArrowUpFromLine,
      keywords: ['upload', 'origin', 'sync'],
      disabledReason: git,
      perform: actions.push,
    }),
    command({
      id: 'pull',
      title: 'Pull',
      subtitle: branch ? `origin → ${branch}` : 'Fetch and merge from origin',
      group: 'Git',
      icon: ArrowDownToLine,
      keywords: ['fetch', 'merge', 'origin', 'sync'],
      disabledReason: git,
      perform: actions.pull,
    }),
    command({
      id: 'create-pull-request',
      title: 'Create pull request',
      subtitle: repository && branch ? `${branch} → ${repository.default_branch}` : undefined,
      group: 'Pull requests',
      icon: GitPullRequestCreate,
      keywords: ['pr', 'merge request', 'open pr'],
      disabledReason: pullRequestUnavailableReason(context),
      perform: actions.createPullRequest,
    }),
    command({
      id: 'review-pull-request',
      title: 'Review pull request',
      subtitle: 'Open a pull request on its Files tab',
      group: 'Pull requests',
      icon: GitPullRequest,
      keywords: ['approve', 'comment', 'diff', 'files'],
      perform: () => actions.openView('pull-requests'),
    }),
    command({
      id: 'deploy',
      title: 'Deploy',
      subtitle: 'Trigger a deployment to an environment',
      group: 'Deployments',
      icon: Rocket,
      keywords: ['release', 'ship', 'rollout', 'promote'],
      perform: () => actions.openView('deploy'),
    }),
    command({
      id: 'open-environment',
      title: 'Open environment',
      subtitle: 'Jump to an environment and its URL',
      group: 'Deployments',
      icon: Server,
      keywords: ['production', 'staging', 'preview', 'url'],
      perform: () => actions.openView('environments'),
    }),
    command({
      id: 'view-logs',
      title: 'View logs',
      subtitle: 'Open the log stream of a deployment',
      group: 'Deployments',
      icon: FileText,
      keywords: ['output', 'build log', 'console', 'tail'],
      perform: () => actions.openView('deployments'),
    }),
    command({
      id: 'search-project',
      title: 'Search project',
      subtitle: 'Repositories, pull requests, issues, commits and files',
      group: 'Application',
      icon: Search,
      keywords: ['find', 'lookup', 'everything'],
      perform: actions.focusSearch,
    }),
    command({
      id: 'open-settings',
      title: 'Open settings',
      group: 'Application',
      icon: Settings,
      keywords: ['preferences', 'configuration', 'account'],
      shortcut: 'mod+,',
      perform: () => actions.openView('settings'),
    }),
    command({
      id: 'toggle-sidebar',
      title: 'Toggle sidebar',
      group: 'Application',
      icon: PanelLeft,
      keywords: ['collapse', 'navigation', 'rail'],
      shortcut: 'mod+b',
      perform: actions.toggleSidebar,
    }),
    command({
      id: 'toggle-right-panel',
      title: 'Toggle right panel',
      group: 'Application',
      icon: PanelRight,
      keywords: ['rail', 'details', 'inspector'],
      perform: actions.toggleRightPanel,
    }),
    command({
      id: 'switch-theme',
      title: 'Switch theme',
      subtitle: 'Dark, light, or follow the system',
      group: 'Application',
      icon: SunMoon,
      keywords: ['appearance', 'dark mode', 'light mode'],
      perform: actions.switchTheme,
    }),
  ];
  if (context.signedIn) {
    commands.push(
      command({
        id: 'sign-out',
        title: 'Sign out',
        group: 'Application',
        icon: LogOut,
        keywords: ['logout', 'session', 'leave'],
        perform: actions.signOut,
      }),
    );
  }
  for (const nav of navItems) {
    commands.push(
      command({
        id: `goto-${nav.id}`,
        title: `Go to ${nav.label}`,
        group: 'Go to',
        icon: nav.icon,
        keywords: nav.keywords,
        shortcut: nav.shortcut,
        perform: () => actions.go(nav.route),
      }),
    );
  }
  return commands;
}
