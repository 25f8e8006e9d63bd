import { Navigate, type RouteObject } from 'react-router';
import { routes } from '../core/routes';
import { NotFoundView } from './errors/not-found-view';
import { RouteErrorView } from './errors/route-error-view';
import * as screens from './screens';
import { LoginPage } from './session/login-page';
import { OAuthCallbackPage } from './session/oauth-callback-page';
import { RequireSession } from './session/require-session';
import { SignedInShell } from './signed-in-loader';

/** The screens inside the shell, by path relative to "/". */
export const shellRoutes: RouteObject[] = [
  { index: true, Component: screens.DashboardPage },
  { path: 'projects', Component: screens.ProjectsPage },
  { path: 'projects/:projectId', Component: screens.ProjectPage },
  { path: 'repositories', Component: screens.RepositoryListPage },
  { path: 'repositories/:repoId', Component: screens.RepositoryPage },
  { path: 'pull-requests', Component: screens.PullRequestsPage },
  { path: 'pull-requests/:prId', Component: screens.PullRequestPage },
  { path: 'issues', Component: screens.IssuesPage },
  { path: 'reviews', Component: screens.ReviewsPage },
  { path: 'deployments', Component: screens.DeploymentsPage },
  { path: 'deployments/:deploymentId', Component: screens.DeploymentDetailPage },
  { path: 'environments', Component: screens.EnvironmentsPage },
  { path: 'activity', Component: screens.ActivityPage },
  { path: 'settings', element: <Navigate to={routes.settings()} replace /> },
  { path: 'settings/:section', Component: screens.SettingsPage },
  { path: '*', Component: NotFoundView },
];

/** The routes of the client: the two signed-out screens, and the shell behind the guard. */
export const appRoutes: RouteObject[] = [
  { path: '/login', element: <LoginPage />, errorElement: <RouteErrorView /> },
  { path: '/auth/callback', element: <OAuthCallbackPage />, errorElement: <RouteErrorView /> },
  {
    path: '/',
    element: (
      <RequireSession>
        <SignedInShell />
      </RequireSession>
    ),
    errorElement: <RouteErrorView />,
    children: shellRoutes,
  },
];
