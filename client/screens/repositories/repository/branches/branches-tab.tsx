import type { UseQueryResult } from '@tanstack/react-query';
import { GitBranch, Plus, RefreshCw, SearchX } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';
import { useGitStatus } from '../../../../core/git';
import { useDebouncedValue } from '../../../../core/hooks';
import { countLabel } from '../../../../core/format';
import type { Branch, Commit, Environment, Repository } from '@vantor/contract';
import {
  Button,
  EmptyState,
  RowsSkeleton,
  SectionError,
  Panel,
  SearchInput,
  SegmentedControl,
  VirtualList,
} from '../../../../kit';
import { localDisabledReason } from '../repository-rules';
import { branchListRows, divergenceScale, type BranchListRow } from './branch-families';
import type { BranchAction } from './branch-menu';
import { BRANCH_ROW_HEIGHT, BranchRow } from './branch-row';
import { CompareDialog } from './compare-dialog';
import { DeleteBranchDialog } from './delete-branch-dialog';
import { NewBranchDialog } from './new-branch-dialog';
import { PublishBranchDialog } from './publish-branch-dialog';
import { RenameBranchDialog } from './rename-branch-dialog';
import { useLocalBranchActions } from './use-local-branch-actions';

const GROUP_ROW_HEIGHT = 28;

type Grouping = 'grouped' | 'flat';

type BranchDialog =
  | { kind: 'new'; base: string | null }
  | { kind: 'rename' | 'delete' | 'publish' | 'compare'; branch: Branch };

interface BranchesTabProps {
  repository: Repository;
  branches: UseQueryResult<readonly Branch[]>;
  commits: readonly Commit[] | undefined;
  environments: readonly Environment[] | undefined;
  localPath: string | null;
  desktop: boolean;
  onNewPullRequest: () => void;
}

/** The environment that tracks a branch: by the branch's own link, else by branch name. */
export function environmentOfBranch(
  branch: Pick<Branch, 'name' | 'environment_id'>,
  environments: readonly Environment[] | undefined,
): Environment | undefined {
  if (!environments) return undefined;
  return (
    (branch.environment_id
      ? environments.find((environment) => environment.id === branch.environment_id)
      : undefined) ?? environments.find((environment) => environment.branch === branch.name)
  );
}

export function BranchesTab({
  repository,
  branches,
  commits,
  environments,
  localPath,
  desktop,
  onNewPullRequest,
}: BranchesTabProps) {
  const defaultBranch = repository.default_branch;
  const [filter, setFilter] = useState('');
  const settledFilter = useDebouncedValue(filter, 200).trim().toLowerCase();
  const [grouping, setGrouping] = useState<Grouping>('grouped');
  const [selected, setSelected] = useState<string | null>(null);
  const [dialog, setDialog] = useState<BranchDialog | null>(null);
  const closeDialog = useCallback(() => setDialog(null), []);

  const localReason = localDisabledReason(desktop, localPath);
  const status = useGitStatus(localReason === null ? localPath : null);
  const checkedOut = status.data && !status.data.detached ? status.data.branch : null;
  const local = useLocalBranchActions(localPath);

  const all = useMemo(() => branches.data ?? [], [branches.data]);
  const names = useMemo(() => all.map((branch) => branch.name), [all]);
  const shown = useMemo(
    () =>
      settledFilter === ''
        ? all
        : all.filter((branch) => branch.name.toLowerCase().includes(settledFilter)),
    [all, settledFilter],
  );
  const rows = useMemo(
    () => branchListRows(shown, defaultBranch, grouping === 'grouped'),
    [shown, defaultBranch, grouping],
  );
  const scale = divergenceScale(shown);
  const authors = useMemo(
    () => new Map((commits ?? []).map((commit) => [commit.sha, commit.author_name])),
    [commits],
  );
  const protectedCount = shown.filter((branch) => branch.protected).length;

  const onAction = useCallback(
    (action: BranchAction, branch: Branch) => {
      switch (action) {
        case 'checkout':
          void local.checkout(branch.name);
          return;
        case 'new-branch':
          setDialog({ kind: 'new', base: branch.name });
          return;
        case 'pull-request':
          onNewPullRequest();
          return;
        default:
          setDialog({ kind: action, branch });
      }
    },
    [local, onNewPullRequest],
  );

  const renderRow = (row: BranchListRow) =>
    row.kind === 'group' ? (
      <div
        role="presentation"
        className="flex h-7 items-center gap-2 border-b border-line-subtle bg-surface-2/50 px-3.5 text-xs font-semibold tracking-wide text-fg-3 uppercase"
      >
        <span>{row.family.label}</span>
        <span className="tabular-nums">{row.count}</span>
      </div>
    ) : (
      <BranchRow
        branch={row.branch}
        defaultBranch={defaultBranch}
        checkedOut={row.branch.name === checkedOut}
        selected={row.branch.name === selected}
        environment={environmentOfBranch(row.branch, environments)}
        headAuthor={authors.get(row.branch.head_sha)}
        scale={scale}
        localReason={localReason}
        onSelect={setSelected}
        onAction={onAction}
      />
    );

  return (
    <div className="flex h-full min-h-0 flex-col gap-3">
      <div className="flex flex-wrap items-center gap-3">
        <SearchInput
          aria-label="Filter branches"
          placeholder="Filter branches…"
          className="w-[280px]"
          value={filter}
          onValueChange={setFilter}
        />
        <SegmentedControl<Grouping>
          aria-label="Branch grouping"
          items={[
            { value: 'grouped', label: 'Grouped' },
            { value: 'flat', label: 'Flat' },
          ]}
          value={grouping}
          onValueChange={setGrouping}
        />
        <span className="text-sm text-fg-3">
          {countLabel(shown.length, 'branch', 'branches')}
          {protectedCount > 0 && ` · ${protectedCount} protected`}
        </span>
        <div className="ml-auto flex items-center gap-2">
          <Button
            leftIcon={<RefreshCw className="size-3.5" />}
            loading={branches.isRefetching && !branches.isPending}
            onClick={() => void branches.refetch()}
          >
            Refresh
          </Button>
          <Button
            variant="primary"
            leftIcon={<Plus className="size-3.5" />}
            onClick={() => setDialog({ kind: 'new', base: null })}
          >
            New branch
          </Button>
        </div>
      </div>
      <Panel className="flex h-[max(320px,calc(100vh-320px))] flex-col overflow-hidden">
        {branches.isPending ? (
          <div role="status" aria-label="Loading branches">
            <RowsSkeleton rows={10} height={36} />
          </div>
        ) : branches.isError ? (
          <SectionError
            className="m-3"
            title="Could not load branches"
            error={branches.error}
            onRetry={() => void branches.refetch()}
          />
        ) : all.length === 0 ? (
          <EmptyState
            icon={<GitBranch />}
            title="No branches yet"
            description={`${repository.name} has no branches. Create one to start work.`}
            action={
              <Button variant="primary" onClick={() => setDialog({ kind: 'new', base: null })}>
                New branch
              </Button>
            }
          />
        ) : shown.length === 0 ? (
          <EmptyState
            icon={<SearchX />}
            title="No branch matches that filter"
            description={`Nothing in ${repository.name} contains “${filter.trim()}”.`}
            action={<Button onClick={() => setFilter('')}>Clear filter</Button>}
          />
        ) : (
          <VirtualList
            className="min-h-0 flex-1"
            label={`Branches in ${repository.name}`}
            items={rows}
            estimateSize={(index) =>
              rows[index]?.kind === 'group' ? GROUP_ROW_HEIGHT : BRANCH_ROW_HEIGHT
            }
            getItemKey={(row) => (row.kind === 'group' ? `group:${row.family.id}` : row.branch.id)}
            paddingEnd={8}
            renderItem={renderRow}
          />
        )}
      </Panel>
      <NewBranchDialog
        open={dialog?.kind === 'new'}
        repositoryId={repository.id}
        names={names}
        defaultBranch={defaultBranch}
        base={dialog?.kind === 'new' ? dialog.base : null}
        localPath={localPath}
        localReason={localReason}
        onClose={closeDialog}
      />
      <RenameBranchDialog
        open={dialog?.kind === 'rename'}
        repositoryId={repository.id}
        name={dialog?.kind === 'rename' ? dialog.branch.name : null}
        names={names}
        onClose={closeDialog}
      />
      <DeleteBranchDialog
        repositoryId={repository.id}
        branch={dialog?.kind === 'delete' ? dialog.branch : null}
        defaultBranch={defaultBranch}
        onDeleted={(name) => setSelected((current) => (current === name ? null : current))}
        onClose={closeDialog}
      />
      <PublishBranchDialog
        name={dialog?.kind === 'publish' ? dialog.branch.name : null}
        localPath={localPath}
        onClose={closeDialog}
      />
      <CompareDialog
        open={dialog?.kind === 'compare'}
        branches={all}
        defaultBranch={defaultBranch}
        compare={dialog?.kind === 'compare' ? dialog.branch.name : null}
        environmentOf={(branch) => environmentOfBranch(branch, environments)}
        onOpenPullRequest={onNewPullRequest}
        onClose={closeDialog}
      />
    </div>
  );
}
