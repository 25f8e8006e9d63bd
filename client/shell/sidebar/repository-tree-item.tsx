import { BookMarked } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useBranches } from '../../core/query';
import type { Repository } from '@vantor/contract';
import { repositoryBranchRoute } from '../../core/routes';
import { useWorkspaceStore, visitRepository, workspaceStore } from '../../core/workspace';
import {
  Button,
  Collapsible,
  CollapsibleContent,
  CollapsibleTrigger,
  ErrorState,
  SkeletonText,
} from '../../kit';
import { FOLDED_BRANCH_COUNT, foldBranches, orderBranches } from './branch-list';
import { BranchRow } from './branch-row';
import { RepositoryActions } from './repository-actions';

function Branches({ repository }: { repository: Repository }) {
  const navigate = useNavigate();
  const query = useBranches(repository.id);
  const [unfolded, setUnfolded] = useState(false);
  const selected = useWorkspaceStore((state) =>
    state.repositoryId === repository.id ? state.branch : null,
  );

  if (query.isPending) return <SkeletonText lines={3} className="py-1.5 pl-3" />;
  if (query.isError) {
    return (
      <ErrorState
        compact
        title="Branches unavailable"
        error={query.error}
        onRetry={() => void query.refetch()}
      />
    );
  }
  const ordered = orderBranches(query.data, repository.default_branch);
  if (ordered.length === 0)
    return <p className="py-1 pl-3 text-sm text-fg-muted">No branches yet.</p>;
  const { shown, hidden } = foldBranches(ordered, unfolded);

  return (
    <ul className="flex flex-col">
      {shown.map((branch) => (
        <li key={branch.id}>
          <BranchRow
            branch={branch}
            repository={repository}
            current={branch.name === selected}
            onChoose={() => {
              visitRepository(repository);
              workspaceStore.getState().selectBranch(branch.name);
              void navigate(repositoryBranchRoute(repository.id, branch.name));
            }}
          />
        </li>
      ))}
      {ordered.length > FOLDED_BRANCH_COUNT && (
        <li>
          <Button
            variant="link"
            size="sm"
            className="ml-6 h-6! text-xs"
            onClick={() => setUnfolded(!unfolded)}
          >
            {unfolded ? 'Show less' : `more… (${hidden})`}
          </Button>
        </li>
      )}
    </ul>
  );
}

/** A repository of the selected project, opening onto its branches. */
export function RepositoryTreeItem({ repository }: { repository: Repository }) {
  const selected = useWorkspaceStore((state) => state.repositoryId === repository.id);
  // Only the first render decides; later selections leave the reader's choice alone.
  const [open, setOpen] = useState(selected);
  return (
    <Collapsible open={open} onOpenChange={setOpen} className="group/repository">
      <CollapsibleTrigger actions={<RepositoryActions repository={repository} />}>
        <span className="flex min-w-0 items-center gap-1.5">
          <BookMarked aria-hidden className="size-3.5 shrink-0 text-fg-muted" />
          <span className="truncate">{repository.name}</span>
        </span>
      </CollapsibleTrigger>
      <CollapsibleContent>{open && <Branches repository={repository} />}</CollapsibleContent>
    </Collapsible>
  );
}
