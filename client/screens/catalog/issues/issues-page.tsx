import { Plus, RotateCcw } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useSearchParams } from 'react-router';
import { countLabel } from '../../../core/format';
import { useDebouncedValue } from '../../../core/hooks';
import { useCatalogRepositories } from '../../../core/projects';
import { useWorkspaceStore } from '../../../core/workspace';
import { Button, FilterSelect, PageHeader, Panel, SearchInput } from '../../../kit';
import { useIssueAssignees, useIssues, useMilestoneSource } from './api/get-issues';
import { useIssueLocal } from './api/issue-local-store';
import {
  authorsOf,
  DEFAULT_FILTERS,
  filtersSet,
  labelChoices,
  labelsOf,
  milestoneTitles,
  passesClientFilters,
  userChoices,
  type IssueFilters,
} from './issue-filters';
import { IssueList } from './issue-list';
import { IssuePanel } from './issue-panel';
import { NewIssueDialog } from './new-issue-dialog';
import { useIssuesLive } from './use-issues-live';

const SEARCH_SETTLE_MS = 200;
const STATE_CHOICES = [
  { value: 'open', label: 'Open' },
  { value: 'closed', label: 'Closed' },
];

const orAll = (value: string | null) => value ?? 'all';
const orNull = (value: string) => (value === 'all' ? null : value);

/** The organization's issues, filtered on the server and here, with the chosen one beside. */
export function IssuesPage() {
  const [filters, setFilters] = useState<IssueFilters>(DEFAULT_FILTERS);
  const search = useDebouncedValue(filters.search, SEARCH_SETTLE_MS);
  const issues = useIssues(filters.state, search);
  const repositories = useCatalogRepositories();
  const people = useIssueAssignees();
  const pullRequests = useMilestoneSource();
  const overrides = useIssueLocal((state) => state.overrides);
  const currentRepositoryId = useWorkspaceStore((state) => state.repositoryId);
  // A notification about an issue opens this screen with "?issue=<id>".
  const [address] = useSearchParams();
  const linkedId = address.get('issue');
  const [selectedId, setSelectedId] = useState<string | null>(linkedId);
  const [followedLink, setFollowedLink] = useState(linkedId);
  if (linkedId !== followedLink) {
    // Another notification opened while the screen was showing.
    setFollowedLink(linkedId);
    if (linkedId) setSelectedId(linkedId);
  }
  const [creating, setCreating] = useState(false);
  useIssuesLive();

  const loaded = issues.data;
  const shown = useMemo(
    () => loaded?.filter((issue) => passesClientFilters(issue, filters)),
    [loaded, filters],
  );
  const labels = useMemo(() => labelsOf(loaded ?? []), [loaded]);
  const authors = useMemo(() => authorsOf(loaded ?? []), [loaded]);
  const milestones = useMemo(
    () => milestoneTitles(pullRequests, overrides),
    [pullRequests, overrides],
  );
  const repositoryNames = useMemo(
    () => new Map((repositories.data ?? []).map((repository) => [repository.id, repository.name])),
    [repositories.data],
  );
  const selected = shown?.find((issue) => issue.id === selectedId) ?? null;
  const openCount = loaded?.filter((issue) => issue.state === 'open').length ?? 0;
  const set = (patch: Partial<IssueFilters>) => setFilters((current) => ({ ...current, ...patch }));
  const clearFilters = () => setFilters(DEFAULT_FILTERS);

  return (
    <div className="flex h-full min-h-0 flex-col gap-4">
      <PageHeader
        title="Issues"
        subtitle={
          issues.isPending
            ? 'Loading issues…'
            : `${countLabel(shown?.length ?? 0, 'issue')} shown · ${openCount} open`
        }
        actions={
          <Button
            variant="primary"
            leftIcon={<Plus className="size-3.5" />}
            onClick={() => setCreating(true)}
          >
            New issue
          </Button>
        }
      />
      <div className="flex flex-wrap items-center gap-2">
        <SearchInput
          aria-label="Search issues"
          placeholder="Search issues"
          className="w-[260px]"
          value={filters.search}
          onValueChange={(text) => set({ search: text })}
        />
        <FilterSelect
          label="State"
          allLabel="Any state"
          width={150}
          choices={STATE_CHOICES}
          value={orNull(filters.state)}
          onChange={(value) =>
            set({ state: value === 'open' || value === 'closed' ? value : 'all' })
          }
        />
        <FilterSelect
          label="Label"
          allLabel="Any label"
          width={150}
          choices={labelChoices(labels)}
          value={orNull(filters.label)}
          onChange={(value) => set({ label: orAll(value) })}
        />
        <FilterSelect
          label="Assignee"
          allLabel="Any assignee"
          width={150}
          choices={userChoices(people)}
          value={orNull(filters.assignee)}
          onChange={(value) => set({ assignee: orAll(value) })}
        />
        <FilterSelect
          label="Author"
          allLabel="Any author"
          width={150}
          choices={userChoices(authors)}
          value={orNull(filters.author)}
          onChange={(value) => set({ author: orAll(value) })}
        />
        <FilterSelect
          label="Milestone"
          allLabel="Any milestone"
          width={150}
          choices={milestones.map((title) => ({ value: title, label: title }))}
          value={orNull(filters.milestone)}
          onChange={(value) => set({ milestone: orAll(value) })}
        />
        {filtersSet(filters) && (
          <Button
            size="sm"
            variant="ghost"
            leftIcon={<RotateCcw className="size-3.5" />}
            onClick={clearFilters}
          >
            Clear
          </Button>
        )}
      </div>
      <div className="flex min-h-0 flex-1 gap-4">
        <Panel className="min-h-0 min-w-0 flex-1 overflow-hidden">
          <IssueList
            issues={shown}
            pending={issues.isPending}
            error={issues.error}
            onRetry={() => void issues.refetch()}
            filtered={filtersSet(filters)}
            onClearFilters={clearFilters}
            onCreate={() => setCreating(true)}
            selectedId={selectedId}
            onSelect={setSelectedId}
          />
        </Panel>
        {selected && (
          <IssuePanel
            key={selected.id}
            issue={selected}
            repositoryName={repositoryNames.get(selected.repository_id) ?? null}
            labels={labels}
            people={people}
            milestones={milestones}
            onClose={() => setSelectedId(null)}
          />
        )}
      </div>
      <NewIssueDialog
        open={creating}
        repositories={repositories.data ?? []}
        currentRepositoryId={currentRepositoryId}
        labels={labels}
        people={people}
        milestones={milestones}
        onCreated={(issue) => {
          setCreating(false);
          setSelectedId(issue.id);
        }}
        onClose={() => setCreating(false)}
      />
    </div>
  );
}
