import {
  Activity,
  CircleDot,
  FolderKanban,
  GitPullRequest,
  LayoutDashboard,
  LibraryBig,
  MessageSquareText,
  Rocket,
  Server,
  Settings,
  type LucideIcon,
} from 'lucide-react';
import { routes } from '../../core/routes';

export interface NavItem {
  readonly id: string;
  readonly label: string;
  readonly route: string;
  /** The dashboard is active on its own path only, not under every path. */
  readonly exact: boolean;
  readonly shortcut: string;
  /** Which counter of `useNavCounters` the row shows. */
  readonly counter?: 'pullRequests' | 'issues';
  /** Extra words for the command palette's matching. */
  readonly keywords: readonly string[];
  readonly icon: LucideIcon;
}

/** The primary destinations, in sidebar order. */
export const navItems: readonly NavItem[] = [
  {
    id: 'dashboard',
    label: 'Dashboard',
    route: routes.dashboard(),
    exact: true,
    shortcut: 'g h',
    keywords: ['home', 'overview', 'start'],
    icon: LayoutDashboard,
  },
  {
    id: 'projects',
    label: 'Projects',
    route: routes.projects(),
    exact: false,
    shortcut: 'g p',
    keywords: ['workspace', 'product'],
    icon: FolderKanban,
  },
  {
    id: 'repositories',
    label: 'Repositories',
    route: routes.repositories(),
    exact: false,
    shortcut: 'g r',
    keywords: ['repo', 'git', 'source'],
    icon: LibraryBig,
  },
  {
    id: 'pull-requests',
    label: 'Pull Requests',
    route: routes.pullRequests(),
    exact: false,
    shortcut: 'g u',
    counter: 'pullRequests',
    keywords: ['pr', 'merge', 'diff', 'review'],
    icon: GitPullRequest,
  },
  {
    id: 'issues',
    label: 'Issues',
    route: routes.issues(),
    exact: false,
    shortcut: 'g i',
    counter: 'issues',
    keywords: ['bug', 'ticket', 'task'],
    icon: CircleDot,
  },
  {
    id: 'reviews',
    label: 'Reviews',
    route: routes.reviews(),
    exact: false,
    shortcut: 'g v',
    keywords: ['approve', 'comment', 'feedback'],
    icon: MessageSquareText,
  },
  {
    id: 'deployments',
    label: 'Deployments',
    route: routes.deployments(),
    exact: false,
    shortcut: 'g d',
    keywords: ['release', 'ship', 'rollout'],
    icon: Rocket,
  },
  {
    id: 'environments',
    label: 'Environments',
    route: routes.environments(),
    exact: false,
    shortcut: 'g e',
    keywords: ['production', 'staging', 'preview', 'url'],
    icon: Server,
  },
  {
    id: 'activity',
    label: 'Activity',
    route: routes.activity(),
    exact: false,
    shortcut: 'g a',
    keywords: ['feed', 'timeline', 'history', 'audit'],
    icon: Activity,
  },
  {
    id: 'settings',
    label: 'Settings',
    route: routes.settings(),
    exact: false,
    shortcut: 'g s',
    keywords: ['preferences', 'configuration', 'account'],
    icon: Settings,
  },
];

/** Whether the row of `item` is the current one; settings rows stay active in every section. */
export function isNavItemActive(item: NavItem, pathname: string): boolean {
  if (item.exact) return pathname === item.route;
  const base = `/${item.route.split('/')[1] ?? ''}`;
  return pathname === base || pathname.startsWith(`${base}/`);
}
