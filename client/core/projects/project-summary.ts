import type {
  ActivityEvent,
  Environment,
  Project,
  PullRequest,
  Repository,
  Timestamp,
} from '@vantor/contract';
import { OPEN_PULL_REQUEST_STATUSES } from '../vocabulary';

export interface ProjectSummary {
  readonly project: Project;
  readonly repositories: readonly Repository[];
  readonly environments: readonly Environment[];
  readonly openPullRequests: number;
  readonly lastActivityAt: Timestamp | null;
}

export interface SummarySources {
  readonly repositories: readonly Repository[];
  readonly environments: readonly Environment[];
  readonly pullRequests: readonly PullRequest[];
  readonly activities: readonly ActivityEvent[];
}

function groupBy<T>(items: readonly T[], key: (item: T) => string | null): Map<string, T[]> {
  const groups = new Map<string, T[]>();
  for (const item of items) {
    const id = key(item);
    if (id === null) continue;
    const group = groups.get(id);
    if (group) group.push(item);
    else groups.set(id, [item]);
  }
  return groups;
}

const later = (a: Timestamp | null, b: Timestamp): Timestamp =>
  a !== null && Date.parse(a) >= Date.parse(b) ? a : b;

/** One summary per project, counting only what belongs to it. */
export function summariseProjects(
  projects: readonly Project[],
  sources: SummarySources,
): ProjectSummary[] {
  const projectOfRepository = new Map(
    sources.repositories.map((repository) => [repository.id, repository.project_id]),
  );
  const repositories = groupBy(sources.repositories, (repository) => repository.project_id);
  const environments = groupBy(sources.environments, (environment) => environment.project_id);
  const openCounts = new Map<string, number>();
  for (const pullRequest of sources.pullRequests) {
    if (!OPEN_PULL_REQUEST_STATUSES.has(pullRequest.status)) continue;
    const projectId = projectOfRepository.get(pullRequest.repository_id);
    if (projectId !== undefined) openCounts.set(projectId, (openCounts.get(projectId) ?? 0) + 1);
  }
  const lastActivity = new Map<string, Timestamp>();
  for (const activity of sources.activities) {
    if (!activity.project_id) continue;
    const current = lastActivity.get(activity.project_id) ?? null;
    lastActivity.set(activity.project_id, later(current, activity.created_at));
  }
  return projects.map((project) => ({
    project,
    repositories: repositories.get(project.id) ?? [],
    environments: environments.get(project.id) ?? [],
    openPullRequests: openCounts.get(project.id) ?? 0,
    lastActivityAt: lastActivity.get(project.id) ?? null,
  }));
}

export const PROJECT_SORTS = [
  { id: 'activity', label: 'Last activity' },
  { id: 'name', label: 'Name' },
  { id: 'repositories', label: 'Repositories' },
  { id: 'pull-requests', label: 'Open pull requests' },
] as const;

export type ProjectSort = (typeof PROJECT_SORTS)[number]['id'];

export const isProjectSort = (value: string): value is ProjectSort =>
  PROJECT_SORTS.some((sort) => sort.id === value);

const activityTime = (summary: ProjectSummary) => {
  const time = summary.lastActivityAt === null ? NaN : Date.parse(summary.lastActivityAt);
  return Number.isNaN(time) ? -Infinity : time;
};

const comparators: Record<ProjectSort, (a: ProjectSummary, b: ProjectSummary) => number> = {
  activity: (a, b) => activityTime(b) - activityTime(a) || 0,
  name: (a, b) => a.project.name.localeCompare(b.project.name),
  repositories: (a, b) => b.repositories.length - a.repositories.length,
  'pull-requests': (a, b) => b.openPullRequests - a.openPullRequests,
};

/** The summaries whose name, slug or description holds the search, in the chosen order. */
export function searchAndSortProjects(
  summaries: readonly ProjectSummary[],
  search: string,
  sort: ProjectSort,
): ProjectSummary[] {
  const needle = search.trim().toLowerCase();
  const kept = needle
    ? summaries.filter(({ project }) =>
        [project.name, project.slug, project.description].some((text) =>
          text.toLowerCase().includes(needle),
        ),
      )
    : [...summaries];
  // The sort is stable, so ties keep the order of the API's answer.
  return kept.sort(comparators[sort]);
}
