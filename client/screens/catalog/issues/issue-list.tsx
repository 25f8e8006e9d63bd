import { AlertTriangle, CircleDot, Plus, SearchX } from 'lucide-react';
import { errorMessage } from '../../../core/hooks';
import { Button, EmptyState, LoadingState, VirtualList } from '../../../kit';
import type { ShownIssue } from './api/issue-local-store';
import { IssueRow } from './issue-row';

const ROW_HEIGHT = 56;

export interface IssueListProps {
  issues: readonly ShownIssue[] | undefined;
  pending: boolean;
  error: unknown;
  onRetry: () => void;
  filtered: boolean;
  onClearFilters: () => void;
  onCreate: () => void;
  selectedId: string | null;
  onSelect: (id: string) => void;
}

export function IssueList({
  issues,
  pending,
  error,
  onRetry,
  filtered,
  onClearFilters,
  onCreate,
  selectedId,
  onSelect,
}: IssueListProps) {
  if (pending) {
    return <LoadingState variant="list" count={9} rowHeight={ROW_HEIGHT} label="Loading issues" />;
  }
  if (error || !issues) {
    return (
      <EmptyState
        icon={<AlertTriangle />}
        title="Issues could not be loaded"
        description={errorMessage(error, 'The request failed.')}
        action={
          <Button variant="primary" onClick={onRetry}>
            Retry
          </Button>
        }
      />
    );
  }
  if (issues.length === 0 && filtered) {
    return (
      <EmptyState
        icon={<SearchX />}
        title="No issues match these filters"
        description="Try a different state, label or assignee."
        action={<Button onClick={onClearFilters}>Clear filters</Button>}
      />
    );
  }
  if (issues.length === 0) {
    return (
      <EmptyState
        icon={<CircleDot />}
        title="No issues yet"
        description="Track bugs, tasks and ideas next to the code they belong to."
        action={
          <Button variant="primary" leftIcon={<Plus className="size-3.5" />} onClick={onCreate}>
            New issue
          </Button>
        }
      />
    );
  }
  return (
    <VirtualList
      className="h-full"
      label="Issues"
      items={issues}
      estimateSize={ROW_HEIGHT}
      overscan={8}
      getItemKey={(issue) => issue.id}
      renderItem={(issue) => (
        <IssueRow
          issue={issue}
          selected={issue.id === selectedId}
          onSelect={() => onSelect(issue.id)}
        />
      )}
    />
  );
}
