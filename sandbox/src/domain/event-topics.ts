import type { DeploymentRow, PullRequestRow } from '../data/rows';
import type { Store } from '../data/store';
import { topicOf } from '@vantor/contract';

/** Everyone watching the pull request, its repository, project or organization. */
export function pullRequestTopics(store: Store, pr: PullRequestRow): string[] {
  const project = store.projects.require(pr.project_id);
  return [
    topicOf('pull_request', pr.id),
    topicOf('repository', pr.repository_id),
    topicOf('project', pr.project_id),
    topicOf('organization', project.organization_id),
  ];
}

/** Everyone watching the deployment, its environment, repository, project or organization. */
export function deploymentTopics(store: Store, deployment: DeploymentRow): string[] {
  const project = store.projects.require(deployment.project_id);
  return [
    topicOf('deployment', deployment.id),
    topicOf('environment', deployment.environment_id),
    topicOf('repository', deployment.repository_id),
    topicOf('project', deployment.project_id),
    topicOf('organization', project.organization_id),
  ];
}
