import { lazy, type ComponentType } from 'react';

/** A screen whose code loads when it is first shown. */
function screen<Module>(
  load: () => Promise<Module>,
  pick: (module: Module) => ComponentType,
): ComponentType {
  return lazy(async () => ({ default: pick(await load()) }));
}

export const DashboardPage = screen(
  () => import('../screens/review/dashboard/dashboard-page'),
  (module) => module.DashboardPage,
);
export const ProjectsPage = screen(
  () => import('../screens/catalog/projects/projects-page'),
  (module) => module.ProjectsPage,
);
export const ProjectPage = screen(
  () => import('../screens/catalog/project/project-page'),
  (module) => module.ProjectDetailPage,
);
export const RepositoryListPage = screen(
  () => import('../screens/repositories/repository-list/repositories-page'),
  (module) => module.RepositoriesPage,
);
export const RepositoryPage = screen(
  () => import('../screens/repositories/repository/repository-page'),
  (module) => module.RepositoryPage,
);
export const PullRequestsPage = screen(
  () => import('../screens/review/pull-requests/pull-requests-page'),
  (module) => module.PullRequestsPage,
);
export const PullRequestPage = screen(
  () => import('../screens/review/pull-request-detail/pull-request-detail-page'),
  (module) => module.PullRequestDetailPage,
);
export const IssuesPage = screen(
  () => import('../screens/catalog/issues/issues-page'),
  (module) => module.IssuesPage,
);
export const ReviewsPage = screen(
  () => import('../screens/review/reviews/reviews-page'),
  (module) => module.ReviewsPage,
);
export const DeploymentsPage = screen(
  () => import('../screens/delivery/deployments/deployments-page'),
  (module) => module.DeploymentsPage,
);
export const DeploymentDetailPage = screen(
  () => import('../screens/delivery/deployment/deployment-detail-page'),
  (module) => module.DeploymentDetailPage,
);
export const EnvironmentsPage = screen(
  () => import('../screens/delivery/environments/environments-page'),
  (module) => module.EnvironmentsPage,
);
export const ActivityPage = screen(
  () => import('../screens/catalog/activity/activity-page'),
  (module) => module.ActivityPage,
);
export const SettingsPage = screen(
  () => import('../screens/settings/settings-page'),
  (module) => module.SettingsPage,
);
