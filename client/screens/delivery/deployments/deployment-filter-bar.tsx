import { FilterX } from 'lucide-react';
import { useMemo } from 'react';
import type { Environment, Project } from '@vantor/contract';
import { DeploymentStatus } from '../../../core/vocabulary';
import {
  Button,
  FilterSelect,
  SearchInput,
  SegmentedControl,
  type FilterChoice,
} from '../../../kit';
import {
  filtersAreSet,
  TIME_RANGES,
  type DeploymentFilters,
  type TimeRange,
} from './deployment-filters';
import { environmentChoices } from './environment-choices';

const STATUS_CHOICES: readonly FilterChoice[] = DeploymentStatus.values.map((status) => ({
  value: status,
  label: DeploymentStatus.label(status),
}));

const RANGE_ITEMS = TIME_RANGES.map(({ value, label }) => ({ value, label }));

/** The filters keep "all" where the select says no filter. */
const chosen = (value: string) => (value === 'all' ? null : value);

export interface DeploymentFilterBarProps {
  filters: DeploymentFilters;
  projects: readonly Project[];
  environments: readonly Environment[];
  /** Distinct branches of the loaded runs, sorted. */
  branches: readonly string[];
  onProjectChange: (projectId: string) => void;
  /** The same function from render to render keeps the selects quiet. */
  onChange: (changes: Partial<DeploymentFilters>) => void;
  onClear: () => void;
}

export function DeploymentFilterBar({
  filters,
  projects,
  environments,
  branches,
  onProjectChange,
  onChange,
  onClear,
}: DeploymentFilterBarProps) {
  const projectChoices = useMemo(
    () => projects.map((project) => ({ value: project.id, label: project.name })),
    [projects],
  );
  const environmentItems = useMemo(
    () => environmentChoices(environments, projects),
    [environments, projects],
  );
  const branchChoices = useMemo(
    () => branches.map((branch) => ({ value: branch, label: branch })),
    [branches],
  );
  const changes = useMemo(
    () => ({
      project: (projectId: string | null) => onProjectChange(projectId ?? 'all'),
      environment: (environmentId: string | null) =>
        onChange({ environmentId: environmentId ?? 'all' }),
      status: (status: string | null) =>
        onChange({ status: (status ?? 'all') as DeploymentFilters['status'] }),
      branch: (branch: string | null) => onChange({ branch: branch ?? 'all' }),
    }),
    [onChange, onProjectChange],
  );

  return (
    <div
      role="search"
      aria-label="Filter deployments"
      className="flex flex-wrap items-center gap-2 px-4 pb-3"
    >
      <SearchInput
        size="sm"
        className="w-[220px]"
        placeholder="Search branch, commit, message…"
        aria-label="Search deployments"
        value={filters.q}
        onValueChange={(q) => onChange({ q })}
      />
      <FilterSelect
        label="Filter by project"
        allLabel="All projects"
        width={150}
        choices={projectChoices}
        value={chosen(filters.projectId)}
        onChange={changes.project}
      />
      <FilterSelect
        label="Filter by environment"
        allLabel="All environments"
        width={170}
        choices={environmentItems}
        value={chosen(filters.environmentId)}
        onChange={changes.environment}
      />
      <FilterSelect
        label="Filter by status"
        allLabel="All statuses"
        width={150}
        choices={STATUS_CHOICES}
        value={chosen(filters.status)}
        onChange={changes.status}
      />
      <FilterSelect
        label="Filter by branch"
        allLabel="All branches"
        width={160}
        choices={branchChoices}
        value={chosen(filters.branch)}
        onChange={changes.branch}
      />
      <SegmentedControl<TimeRange>
        aria-label="Time range"
        size="sm"
        items={RANGE_ITEMS}
        value={filters.range}
        onValueChange={(range) => onChange({ range })}
      />
      {filtersAreSet(filters) && (
        <Button
          variant="ghost"
          size="sm"
          leftIcon={<FilterX className="size-3.5" />}
          onClick={onClear}
        >
          Clear
        </Button>
      )}
    </div>
  );
}
