import { FolderGit2, Plus, SearchX } from 'lucide-react';
import { useMemo, useState } from 'react';
import { countLabel } from '../../../core/format';
import { useDebouncedValue } from '../../../core/hooks';
import {
  isProjectSort,
  PROJECT_SORTS,
  searchAndSortProjects,
  summariseProjects,
  useCatalogActivities,
  useCatalogEnvironments,
  useCatalogPullRequests,
  useCatalogRepositories,
  useProjectList,
  type ProjectSort,
} from '../../../core/projects';
import {
  Button,
  EmptyState,
  ErrorState,
  LoadingState,
  PageHeader,
  SearchInput,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import { CreateProjectDialog } from './create-project-dialog';
import { ProjectCard } from './project-card';
import { useProjectsLive } from './use-projects-live';

const SEARCH_SETTLE_MS = 200;

/** The projects of the organization as cards, searched and sorted here. */
export function ProjectsPage() {
  const projects = useProjectList();
  const repositories = useCatalogRepositories();
  const environments = useCatalogEnvironments();
  const pullRequests = useCatalogPullRequests();
  const activities = useCatalogActivities();
  useProjectsLive();

  const [searchText, setSearchText] = useState('');
  const search = useDebouncedValue(searchText, SEARCH_SETTLE_MS);
  const [sort, setSort] = useState<ProjectSort>('activity');
  const [creating, setCreating] = useState(false);

  const summaries = useMemo(
    () =>
      summariseProjects(projects.data ?? [], {
        repositories: repositories.data ?? [],
        environments: environments.data ?? [],
        pullRequests: pullRequests.data ?? [],
        activities: activities.data ?? [],
      }),
    [projects.data, repositories.data, environments.data, pullRequests.data, activities.data],
  );
  const shown = useMemo(
    () => searchAndSortProjects(summaries, search, sort),
    [summaries, search, sort],
  );
  const takenSlugs = useMemo(
    () => new Set((projects.data ?? []).map((project) => project.slug)),
    [projects.data],
  );
  const repositoryCount = summaries.reduce((sum, summary) => sum + summary.repositories.length, 0);
  const searching = search.trim() !== '';

  let content;
  if (projects.isPending) {
    content = <LoadingState variant="cards" count={6} label="Loading projects" />;
  } else if (projects.error) {
    content = (
      <ErrorState
        title="Projects could not be loaded"
        error={projects.error}
        onRetry={() => void projects.refetch()}
      />
    );
  } else if (shown.length === 0 && searching) {
    content = (
      <EmptyState
        icon={<SearchX />}
        title="No projects match that search"
        description="Try part of a project name, slug or description."
        action={<Button onClick={() => setSearchText('')}>Clear search</Button>}
      />
    );
  } else if (shown.length === 0) {
    content = (
      <EmptyState
        icon={<FolderGit2 />}
        title="No projects yet"
        description="A project groups the repositories, environments and deployment targets that ship together."
        action={
          <Button
            variant="primary"
            leftIcon={<Plus className="size-3.5" />}
            onClick={() => setCreating(true)}
          >
            New project
          </Button>
        }
      />
    );
  } else {
    content = (
      <ul aria-label="Projects" className="grid grid-cols-1 gap-3 md:grid-cols-2 xl:grid-cols-3">
        {shown.map((summary, index) => (
          <li key={summary.project.id} className="flex">
            <ProjectCard summary={summary} index={index} />
          </li>
        ))}
      </ul>
    );
  }

  return (
    <div className="flex min-h-0 flex-1 flex-col gap-4">
      <PageHeader
        title="Projects"
        subtitle={
          projects.isPending
            ? 'Loading projects…'
            : `${countLabel(shown.length, 'project')} · ${countLabel(repositoryCount, 'repository', 'repositories')}`
        }
        actions={
          <Button
            variant="primary"
            leftIcon={<Plus className="size-3.5" />}
            onClick={() => setCreating(true)}
          >
            New project
          </Button>
        }
      />
      <div className="flex flex-wrap items-center gap-2">
        <SearchInput
          aria-label="Search projects"
          placeholder="Search projects"
          className="w-[260px]"
          value={searchText}
          onValueChange={setSearchText}
        />
        <Select value={sort} onValueChange={(value) => isProjectSort(value) && setSort(value)}>
          <SelectTrigger size="sm" aria-label="Sort projects" className="w-[190px]">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {PROJECT_SORTS.map((option) => (
              <SelectItem key={option.id} value={option.id}>
                {option.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto">{content}</div>
      <CreateProjectDialog
        open={creating}
        takenSlugs={takenSlugs}
        onClose={() => setCreating(false)}
      />
    </div>
  );
}
