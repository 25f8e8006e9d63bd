import { FolderGit2, Plus, SearchX } from 'lucide-react';
import { useState } from 'react';
import { isDesktop } from '../../../core/bridge';
import { countLabel } from '../../../core/format';
import { useDebouncedValue } from '../../../core/hooks';
import type { Repository, Uuid } from '@vantor/contract';
import { useWorkspaceStore } from '../../../core/workspace';
import {
  Button,
  CardsSkeleton,
  EmptyState,
  PageHeader,
  Panel,
  RowsSkeleton,
  SectionError,
  VirtualList,
} from '../../../kit';
import { CloneRepositoryDialog } from '../add-repository/clone-repository-dialog';
import { useRepositoryList } from './api/get-repository-list';
import { RepositoryCard } from './repository-card';
import { RepositoryRow } from './repository-row';
import { ALL_PROJECTS, RepositoryToolbar, type RepositoryLayout } from './repository-toolbar';
import { useRepositorySync } from './use-repository-sync';

const SEARCH_SETTLE_MS = 250;
const ROW_HEIGHT = 56;

interface CloneRequest {
  open: boolean;
  /** The listed repository to clone; none for an address the user types. */
  repository: Repository | null;
}

/** Every repository of the workspace, and the working copies of them on this machine. */
export function RepositoriesPage() {
  const [searchText, setSearchText] = useState('');
  const search = useDebouncedValue(searchText, SEARCH_SETTLE_MS).trim();
  const [projectFilter, setProjectFilter] = useState<string>(ALL_PROJECTS);
  const [layout, setLayout] = useState<RepositoryLayout>('grid');
  const [clone, setClone] = useState<CloneRequest>({ open: false, repository: null });
  const projectId: Uuid | null = projectFilter === ALL_PROJECTS ? null : projectFilter;

  const list = useRepositoryList({ projectId, search });
  const { syncingId, sync } = useRepositorySync();
  const desktop = isDesktop();
  const currentProjectId = useWorkspaceStore((state) => state.projectId);

  const openClone = (repository: Repository | null = null) => setClone({ open: true, repository });
  const filtered = search !== '' || projectId !== null;
  const items = list.data?.items ?? [];

  const cloneButton = (
    <Button variant="primary" leftIcon={<Plus />} onClick={() => openClone()}>
      Clone repository
    </Button>
  );

  const itemProps = (repository: Repository) => ({
    repository,
    desktop,
    syncing: syncingId === repository.id,
    onSync: sync,
    onClone: openClone,
  });

  let content;
  if (list.isPending) {
    content =
      layout === 'grid' ? (
        <CardsSkeleton cards={6} />
      ) : (
        <Panel>
          <RowsSkeleton rows={8} height={ROW_HEIGHT} />
        </Panel>
      );
  } else if (list.isError) {
    content = (
      <SectionError
        title="Could not load repositories"
        error={list.error}
        onRetry={() => void list.refetch()}
      />
    );
  } else if (items.length === 0 && filtered) {
    content = (
      <EmptyState
        icon={<SearchX />}
        title="No repository matches"
        description="Nothing here matches the current search and project filter."
        action={
          <Button
            onClick={() => {
              setSearchText('');
              setProjectFilter(ALL_PROJECTS);
            }}
          >
            Clear filters
          </Button>
        }
      />
    );
  } else if (items.length === 0) {
    content = (
      <EmptyState
        icon={<FolderGit2 />}
        title="No repositories yet"
        description="Clone an existing repository to start working on it from Vantor Tarnhold."
        action={cloneButton}
      />
    );
  } else if (layout === 'grid') {
    content = (
      <ul
        aria-label="Repositories"
        className="grid grid-cols-[repeat(auto-fill,minmax(340px,1fr))] gap-3"
      >
        {items.map((repository) => (
          <li key={repository.id} className="flex min-w-0 flex-col">
            <RepositoryCard {...itemProps(repository)} />
          </li>
        ))}
      </ul>
    );
  } else {
    content = (
      <Panel className="min-h-0 flex-1">
        <VirtualList
          label="Repositories"
          items={items}
          estimateSize={ROW_HEIGHT}
          getItemKey={(repository) => repository.id}
          className="min-h-0 flex-1"
          renderItem={(repository) => <RepositoryRow {...itemProps(repository)} />}
        />
      </Panel>
    );
  }

  return (
    <div className="flex min-h-0 flex-1 flex-col gap-4">
      <PageHeader
        title="Repositories"
        subtitle="Every repository in the workspace, and the working copies checked out on this machine."
        meta={
          list.data ? (
            <span>{countLabel(list.data.total, 'repository', 'repositories')}</span>
          ) : null
        }
        actions={cloneButton}
      />
      <RepositoryToolbar
        searchText={searchText}
        onSearchTextChange={setSearchText}
        projectFilter={projectFilter}
        onProjectFilterChange={setProjectFilter}
        currentProjectId={currentProjectId}
        layout={layout}
        onLayoutChange={setLayout}
      />
      <div className="flex min-h-0 flex-1 flex-col overflow-y-auto">{content}</div>
      <CloneRepositoryDialog
        open={clone.open}
        onOpenChange={(open) => setClone((current) => ({ ...current, open }))}
        defaultUrl={clone.repository?.clone_url}
        defaultProjectId={clone.repository?.project_id ?? projectId}
        repository={clone.repository}
      />
    </div>
  );
}
