import {
  FileCode,
  FileText,
  FolderGit2,
  GitBranch,
  GitCommitHorizontal,
  GitPullRequest,
  CircleDot,
  Rocket,
  Server,
  Settings,
  User,
  type LucideIcon,
} from 'lucide-react';
import {
  type Branch,
  type Deployment,
  type Environment,
  type PullRequest,
  type Repository,
  type SearchHit,
  displayName,
} from '@vantor/contract';
import { routes, settingsSections } from '../../core/routes';
import { DeploymentStatus, SearchKind } from '../../core/vocabulary';
import type { PaletteItem, PaletteViewId, PaletteViewInfo } from './palette-item';
import { matchText } from './palette-match';

export const PALETTE_VIEWS: Readonly<Record<PaletteViewId, PaletteViewInfo>> = {
  repositories: {
    id: 'repositories',
    title: 'Open repository',
    placeholder: 'Filter repositories…',
    empty: 'No repositories in this project yet.',
  },
  branches: {
    id: 'branches',
    title: 'Switch branch',
    placeholder: 'Filter branches…',
    empty: 'This repository has no branches yet.',
  },
  'pull-requests': {
    id: 'pull-requests',
    title: 'Review pull request',
    placeholder: 'Filter open pull requests…',
    empty: 'Nothing is open for review.',
  },
  deploy: {
    id: 'deploy',
    title: 'Deploy to…',
    placeholder: 'Filter environments…',
    empty: 'This project has no environments yet.',
  },
  environments: {
    id: 'environments',
    title: 'Open environment',
    placeholder: 'Filter environments…',
    empty: 'This project has no environments yet.',
  },
  deployments: {
    id: 'deployments',
    title: 'View logs',
    placeholder: 'Filter deployments…',
    empty: 'Nothing has been deployed yet.',
  },
  settings: {
    id: 'settings',
    title: 'Open settings',
    placeholder: 'Filter settings…',
    empty: 'No settings section matches.',
  },
};

/** What choosing an item of a view or a result does. */
export interface ChoiceActions {
  readonly openRepository: (repository: Repository) => void;
  readonly checkout: (branch: string) => void;
  readonly deploy: (environment: Environment) => void;
  /** Opens an app route and closes the palette. */
  readonly go: (route: string) => void;
}

export function branchDetail(branch: Pick<Branch, 'protected' | 'ahead' | 'behind'>): string {
  const words = [
    branch.protected ? 'protected' : null,
    branch.ahead > 0 ? `${branch.ahead} ahead` : null,
    branch.behind > 0 ? `${branch.behind} behind` : null,
  ];
  return words.filter((word) => word !== null).join(' · ');
}

const optional = (text: string | null | undefined) => (text ? { subtitle: text } : {});

export const repositoryItems = (list: readonly Repository[], act: ChoiceActions): PaletteItem[] =>
  list.map((repository) => ({
    id: `repo:${repository.id}`,
    title: repository.name,
    subtitle: repository.full_name,
    group: 'Repository',
    icon: FolderGit2,
    keywords: [repository.full_name],
    perform: () => act.openRepository(repository),
  }));

export const branchItems = (list: readonly Branch[], act: ChoiceActions): PaletteItem[] =>
  list.map((branch) => ({
    id: `branch:${branch.id}`,
    title: branch.name,
    ...optional(branchDetail(branch)),
    group: 'Git',
    icon: GitBranch,
    perform: () => act.checkout(branch.name),
  }));

export const pullRequestItems = (list: readonly PullRequest[], act: ChoiceActions): PaletteItem[] =>
  list.map((pr) => ({
    id: `pr:${pr.id}`,
    title: `#${pr.number} ${pr.title}`,
    subtitle: `${pr.source_branch} → ${pr.target_branch}`,
    group: 'Pull requests',
    icon: GitPullRequest,
    keywords: [displayName(pr.author), pr.source_branch],
    perform: () => act.go(`${routes.pullRequest(pr.id)}?tab=files`),
  }));

export const deployItems = (list: readonly Environment[], act: ChoiceActions): PaletteItem[] =>
  list.map((environment) => ({
    id: `deploy:${environment.id}`,
    title: `Deploy to ${environment.name}`,
    subtitle: environment.url ? `${environment.branch} · ${environment.url}` : environment.branch,
    group: 'Deployments',
    icon: Rocket,
    keywords: [environment.branch, environment.kind],
    perform: () => act.deploy(environment),
  }));

export const environmentItems = (list: readonly Environment[], act: ChoiceActions): PaletteItem[] =>
  list.map((environment) => ({
    id: `env:${environment.id}`,
    title: environment.name,
    subtitle: environment.url || environment.branch,
    group: 'Deployments',
    icon: Server,
    keywords: [environment.branch, environment.kind],
    perform: () =>
      act.go(`${routes.environments()}?environment=${encodeURIComponent(environment.id)}`),
  }));

export const deploymentItems = (list: readonly Deployment[], act: ChoiceActions): PaletteItem[] =>
  list.map((deployment) => ({
    id: `deployment:${deployment.id}`,
    title: `${deployment.branch} → ${deployment.environment_name}`,
    subtitle: `${deployment.short_sha} · ${DeploymentStatus.label(deployment.status)}`,
    group: 'Deployments',
    icon: FileText,
    keywords: [deployment.commit_message, deployment.status],
    perform: () => act.go(`${routes.deployment(deployment.id)}?tab=logs`),
  }));

export const settingsItems = (act: ChoiceActions): PaletteItem[] =>
  settingsSections.map((section) => ({
    id: `settings:${section.id}`,
    title: section.label,
    subtitle: routes.settings(section.id),
    group: 'Application',
    icon: Settings,
    perform: () => act.go(routes.settings(section.id)),
  }));

const SEARCH_ICONS: Readonly<Record<SearchHit['kind'], LucideIcon>> = {
  repository: FolderGit2,
  file: FileCode,
  commit: GitCommitHorizontal,
  pull_request: GitPullRequest,
  issue: CircleDot,
  user: User,
  deployment: Rocket,
  environment: Server,
};

/**
 * Whether a link from the server is a path inside the app. Anything else (another origin, a
 * scheme, a protocol-relative address) is refused rather than followed.
 */
export function isAppPath(link: string): boolean {
  return link.startsWith('/') && !link.startsWith('//') && !/[\\\s]/.test(link);
}

export const searchHitItems = (hits: readonly SearchHit[], act: ChoiceActions): PaletteItem[] =>
  hits.map((hit) => ({
    id: `hit:${hit.kind}:${hit.id}`,
    title: hit.title,
    ...optional(hit.subtitle),
    group: SearchKind.label(hit.kind),
    icon: SEARCH_ICONS[hit.kind],
    perform: () => {
      if (!isAppPath(hit.link)) throw new Error('This result links outside the app.');
      act.go(hit.link);
    },
  }));

/** Branches of the selected repository whose name matches the query. */
export function branchHitItems(
  query: string,
  list: readonly Branch[],
  repository: Pick<Repository, 'full_name'>,
  act: ChoiceActions,
): PaletteItem[] {
  return list
    .filter((branch) => matchText(query, branch.name) !== null)
    .map((branch) => ({
      id: `branch-hit:${branch.id}`,
      title: branch.name,
      subtitle: repository.full_name,
      group: 'Branches',
      icon: GitBranch,
      perform: () => act.checkout(branch.name),
    }));
}

const SETTINGS_WORDS = ['settings', 'preferences'];

/** Sections whose label matches, or all of them when the query names the settings. */
export function settingsHitItems(query: string, act: ChoiceActions): PaletteItem[] {
  const namesSettings = SETTINGS_WORDS.some((word) => matchText(query, word) !== null);
  return settingsSections
    .filter((section) => namesSettings || matchText(query, section.label) !== null)
    .map((section) => ({
      id: `settings-hit:${section.id}`,
      title: `Settings · ${section.label}`,
      subtitle: routes.settings(section.id),
      group: 'Settings',
      icon: Settings,
      perform: () => act.go(routes.settings(section.id)),
    }));
}
