import { RotateCcw } from 'lucide-react';
import { useMemo } from 'react';
import { displayName, type Project, type User } from '@vantor/contract';
import {
  activityKindGroups,
  Button,
  FilterSelect,
  SearchInput,
  type FilterChoice,
} from '../../../kit';
import { DATE_RANGES, type ActivityFilters, type DateRangeId } from './activity-filters';

const ALL = 'all';
const fromChoice = (value: string | null) => value ?? ALL;
const toChoice = (value: string) => (value === ALL ? null : value);

const kindChoices: FilterChoice[] = activityKindGroups.map((group) => ({
  value: group.id,
  label: group.label,
}));
const rangeChoices: FilterChoice[] = DATE_RANGES.filter((range) => range.id !== ALL).map(
  (range) => ({ value: range.id, label: range.label }),
);

export interface ActivityFilterBarProps {
  filters: ActivityFilters;
  projects: readonly Project[];
  actors: readonly User[];
  set: boolean;
  onChange: (changes: Partial<ActivityFilters>) => void;
  onClear: () => void;
}

export function ActivityFilterBar({
  filters,
  projects,
  actors,
  set,
  onChange,
  onClear,
}: ActivityFilterBarProps) {
  const projectChoices = useMemo(
    () => projects.map((project) => ({ value: project.id, label: project.name })),
    [projects],
  );
  const actorChoices = useMemo(
    () => actors.map((actor) => ({ value: actor.login, label: displayName(actor) })),
    [actors],
  );
  return (
    <div className="flex flex-wrap items-center gap-2 px-4 pb-3">
      <SearchInput
        placeholder="Search activity"
        aria-label="Search activity"
        value={filters.search}
        onValueChange={(search) => onChange({ search })}
        className="w-[240px]"
      />
      <FilterSelect
        label="Project"
        allLabel="All projects"
        width={150}
        choices={projectChoices}
        value={toChoice(filters.projectId)}
        onChange={(value) => onChange({ projectId: fromChoice(value) })}
      />
      <FilterSelect
        label="Actor"
        allLabel="Anyone"
        width={150}
        choices={actorChoices}
        value={toChoice(filters.actor)}
        onChange={(value) => onChange({ actor: fromChoice(value) })}
      />
      <FilterSelect
        label="Kind"
        allLabel="Everything"
        width={150}
        choices={kindChoices}
        value={toChoice(filters.kindGroup)}
        onChange={(value) => onChange({ kindGroup: fromChoice(value) })}
      />
      <FilterSelect
        label="Date range"
        allLabel="Any time"
        width={150}
        choices={rangeChoices}
        value={toChoice(filters.range)}
        onChange={(value) => onChange({ range: fromChoice(value) as DateRangeId })}
      />
      {set && (
        <Button
          variant="ghost"
          size="sm"
          leftIcon={<RotateCcw className="size-3.5" />}
          onClick={onClear}
        >
          Clear
        </Button>
      )}
    </div>
  );
}
