import { FilterX, Layers } from 'lucide-react';
import { useMemo, useState } from 'react';
import { formatCompactCount } from '../../../core/format';
import {
  Button,
  cx,
  FilterSelect,
  IconButton,
  SearchInput,
  SegmentedControl,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  Tooltip,
} from '../../../kit';
import type { PullRequestFacets } from './pull-request-facets';
import {
  hasFilters,
  SORT_OPTIONS,
  STATUS_FILTERS,
  statusFilterLabel,
  type PullRequestFilters,
  type PullRequestSort,
  type StatusFilter,
} from './pull-request-filters';
import type { StatusCounts } from './pull-request-list-model';

type FacetField = 'repositoryId' | 'author' | 'reviewer' | 'label' | 'milestone';

const OPTION_FILTERS: readonly {
  field: FacetField;
  facet: keyof PullRequestFacets;
  id: string;
  label: string;
  allLabel: string;
  width: number;
  emptyReason: string;
}[] = [
  {
    field: 'repositoryId',
    facet: 'repositories',
    id: 'pr-filter-repository',
    label: 'Filter by repository',
    allLabel: 'All repositories',
    width: 170,
    emptyReason: 'No repositories in this workspace yet.',
  },
  {
    field: 'author',
    facet: 'authors',
    id: 'pr-filter-author',
    label: 'Filter by author',
    allLabel: 'All authors',
    width: 150,
    emptyReason: 'No authors to filter by yet.',
  },
  {
    field: 'reviewer',
    facet: 'reviewers',
    id: 'pr-filter-reviewer',
    label: 'Filter by reviewer',
    allLabel: 'All reviewers',
    width: 160,
    emptyReason: 'Nobody has been asked to review yet.',
  },
  {
    field: 'label',
    facet: 'labels',
    id: 'pr-filter-label',
    label: 'Filter by label',
    allLabel: 'All labels',
    width: 140,
    emptyReason: 'No labels have been applied yet.',
  },
  {
    field: 'milestone',
    facet: 'milestones',
    id: 'pr-filter-milestone',
    label: 'Filter by milestone',
    allLabel: 'All milestones',
    width: 155,
    emptyReason: 'No milestones have been set yet.',
  },
];

export interface PullRequestFilterBarProps {
  filters: PullRequestFilters;
  facets: PullRequestFacets;
  counts: StatusCounts | null;
  /** The counts are being fetched again. */
  refreshing: boolean;
  /** A new history entry; the same function from render to render keeps the filters quiet. */
  onChange: (changes: Partial<PullRequestFilters>) => void;
  /** Replaces the current history entry, for typing. */
  onSearch: (q: string) => void;
  onClear: () => void;
}

export function PullRequestFilterBar({
  filters,
  facets,
  counts,
  refreshing,
  onChange,
  onSearch,
  onClear,
}: PullRequestFilterBarProps) {
  // While the field has the focus it shows what was typed: the address follows a moment later.
  const [typed, setTyped] = useState<string | null>(null);
  // Kept while `onChange` is, so that the memoised filters skip the renders of a refetch.
  const facetChanges = useMemo(
    () =>
      Object.fromEntries(
        OPTION_FILTERS.map(({ field }) => [
          field,
          (value: string | null) => onChange({ [field]: value }),
        ]),
      ) as Record<FacetField, (value: string | null) => void>,
    [onChange],
  );
  const statusItems = STATUS_FILTERS.map((status) => ({
    value: status,
    label: (
      <>
        {statusFilterLabel(status)}
        <span
          className={cx(
            'rounded-full bg-black/15 px-1.5 text-2xs leading-4 tabular-nums transition-opacity',
            refreshing && 'opacity-40',
          )}
        >
          {formatCompactCount(counts?.[status] ?? 0)}
        </span>
      </>
    ),
  }));

  return (
    <div
      role="search"
      aria-label="Filter pull requests"
      className="flex min-h-12 flex-wrap items-center gap-2 border-b border-line-subtle px-4 py-2"
    >
      <SearchInput
        size="sm"
        className="w-[260px]"
        placeholder="Search title, branch or #number…"
        aria-label="Search pull requests"
        value={typed ?? filters.q}
        onValueChange={(text) => {
          setTyped(text);
          onSearch(text);
        }}
        onBlur={() => setTyped(null)}
      />
      <SegmentedControl<StatusFilter>
        aria-label="Filter by pull-request status"
        size="sm"
        items={statusItems}
        value={filters.status}
        onValueChange={(status) => onChange({ status })}
      />
      {OPTION_FILTERS.map(({ field, facet, ...control }) => (
        <FilterSelect
          key={field}
          {...control}
          choices={facets[facet]}
          value={filters[field]}
          onChange={facetChanges[field]}
        />
      ))}
      {hasFilters(filters) && (
        <IconButton label="Clear all filters" icon={<FilterX />} size="sm" onClick={onClear} />
      )}
      <div className="ml-auto flex items-center gap-2">
        <Select
          value={filters.sort}
          onValueChange={(sort) => onChange({ sort: sort as PullRequestSort })}
        >
          <SelectTrigger size="sm" aria-label="Sort order" className="w-[168px]">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {SORT_OPTIONS.map((option) => (
              <SelectItem key={option.value} value={option.value}>
                {option.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        <Tooltip
          content={
            filters.groupByRepository
              ? 'Show one flat list'
              : 'Group pull requests under repository headers'
          }
        >
          <Button
            size="sm"
            variant={filters.groupByRepository ? 'subtle' : 'secondary'}
            aria-pressed={filters.groupByRepository}
            leftIcon={<Layers className="size-3.5" />}
            onClick={() => onChange({ groupByRepository: !filters.groupByRepository })}
          >
            Group
          </Button>
        </Tooltip>
      </div>
    </div>
  );
}
