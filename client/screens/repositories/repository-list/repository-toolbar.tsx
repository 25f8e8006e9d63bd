import type { Uuid } from '@vantor/contract';
import {
  Button,
  SearchInput,
  SegmentedControl,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import { useProjectChoices } from '../add-repository/api/get-project-choices';

/** The project filter's value for no filter; no project id looks like it. */
export const ALL_PROJECTS = '@all';

export type RepositoryLayout = 'grid' | 'list';

const LAYOUTS = [
  { value: 'grid', label: 'Grid' },
  { value: 'list', label: 'List' },
] as const;

export interface RepositoryToolbarProps {
  searchText: string;
  onSearchTextChange: (text: string) => void;
  /** A project id or `ALL_PROJECTS`. */
  projectFilter: string;
  onProjectFilterChange: (filter: string) => void;
  currentProjectId: Uuid | null;
  layout: RepositoryLayout;
  onLayoutChange: (layout: RepositoryLayout) => void;
}

export function RepositoryToolbar({
  searchText,
  onSearchTextChange,
  projectFilter,
  onProjectFilterChange,
  currentProjectId,
  layout,
  onLayoutChange,
}: RepositoryToolbarProps) {
  const projects = useProjectChoices();
  return (
    <div className="flex flex-wrap items-center gap-2">
      <SearchInput
        aria-label="Search repositories"
        placeholder="Search repositories…"
        className="w-[300px]"
        value={searchText}
        onValueChange={onSearchTextChange}
      />
      <Select value={projectFilter} onValueChange={onProjectFilterChange}>
        <SelectTrigger size="sm" aria-label="Filter by project" className="w-[200px]">
          <SelectValue />
        </SelectTrigger>
        <SelectContent className="max-h-72">
          <SelectItem value={ALL_PROJECTS}>All projects</SelectItem>
          {(projects.data?.items ?? []).map((project) => (
            <SelectItem key={project.id} value={project.id}>
              {project.name}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
      {currentProjectId && projectFilter === ALL_PROJECTS && (
        <Button variant="ghost" size="sm" onClick={() => onProjectFilterChange(currentProjectId)}>
          Only the current project
        </Button>
      )}
      <SegmentedControl<RepositoryLayout>
        aria-label="Repository layout"
        className="ml-auto"
        items={LAYOUTS}
        value={layout}
        onValueChange={onLayoutChange}
      />
    </div>
  );
}
