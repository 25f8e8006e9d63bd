import type { UseQueryResult } from '@tanstack/react-query';
import { Check, ChevronDown, GitBranch } from 'lucide-react';
import type { Branch } from '@vantor/contract';
import { useWorkspaceStore } from '../../../../core/workspace';
import {
  Button,
  DropdownContent,
  DropdownItem,
  DropdownLabel,
  DropdownMenu,
  DropdownSeparator,
  DropdownTrigger,
} from '../../../../kit';

interface BranchSwitcherProps {
  branches: UseQueryResult<readonly Branch[]>;
  currentBranch: string;
  onManageBranches: () => void;
}

/** Picks the workspace's branch among the repository's branches. */
export function BranchSwitcher({ branches, currentBranch, onManageBranches }: BranchSwitcherProps) {
  const selectBranch = useWorkspaceStore((state) => state.selectBranch);
  const list = branches.data ?? [];
  return (
    <DropdownMenu>
      <DropdownTrigger asChild>
        <Button
          aria-label={`Switch branch, now ${currentBranch}`}
          leftIcon={<GitBranch className="size-3.5" />}
          rightIcon={<ChevronDown className="size-3.5" />}
        >
          <span className="max-w-[240px] truncate font-mono">{currentBranch}</span>
        </Button>
      </DropdownTrigger>
      <DropdownContent align="start" className="max-h-[360px] overflow-y-auto">
        <DropdownLabel>Switch branch</DropdownLabel>
        {branches.isPending ? (
          <DropdownItem disabled>Loading branches…</DropdownItem>
        ) : list.length === 0 ? (
          <DropdownItem disabled>No branches</DropdownItem>
        ) : (
          list.map((branch) => (
            <DropdownItem
              key={branch.id}
              inset={branch.name !== currentBranch}
              icon={branch.name === currentBranch ? <Check aria-hidden /> : undefined}
              shortcut={branch.protected ? 'protected' : undefined}
              onSelect={() => selectBranch(branch.name)}
            >
              <span className="max-w-[280px] truncate font-mono">{branch.name}</span>
            </DropdownItem>
          ))
        )}
        <DropdownSeparator />
        <DropdownItem onSelect={onManageBranches}>Manage branches…</DropdownItem>
      </DropdownContent>
    </DropdownMenu>
  );
}
