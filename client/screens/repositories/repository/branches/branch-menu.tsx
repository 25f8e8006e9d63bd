import { MoreHorizontal } from 'lucide-react';
import type { Branch } from '@vantor/contract';
import {
  DropdownContent,
  DropdownItem,
  DropdownMenu,
  DropdownSeparator,
  DropdownTrigger,
  IconButton,
} from '../../../../kit';
import { branchMenuRules } from './branch-menu-rules';

export type BranchAction =
  'checkout' | 'new-branch' | 'publish' | 'compare' | 'pull-request' | 'rename' | 'delete';

interface BranchMenuProps {
  branch: Branch;
  defaultBranch: string;
  checkedOut: boolean;
  localReason: string | null;
  onAction: (action: BranchAction, branch: Branch) => void;
}

/** What can be done with one branch, each item saying why it cannot when it cannot. */
export function BranchMenu({
  branch,
  defaultBranch,
  checkedOut,
  localReason,
  onAction,
}: BranchMenuProps) {
  const rules = branchMenuRules(branch, defaultBranch, checkedOut, localReason);
  const act = (action: BranchAction) => () => onAction(action, branch);
  return (
    <DropdownMenu>
      <DropdownTrigger asChild>
        <IconButton
          label={`Actions for ${branch.name}`}
          icon={<MoreHorizontal />}
          size="sm"
          className="relative z-10 opacity-0 group-hover:opacity-100 focus-visible:opacity-100 data-[state=open]:opacity-100"
        />
      </DropdownTrigger>
      <DropdownContent>
        <DropdownItem
          disabled={rules.checkout !== null}
          shortcut={rules.checkout}
          onSelect={act('checkout')}
        >
          Check out
        </DropdownItem>
        <DropdownItem onSelect={act('new-branch')}>New branch from here</DropdownItem>
        <DropdownItem
          disabled={localReason !== null}
          shortcut={localReason}
          onSelect={act('publish')}
        >
          Publish and set upstream
        </DropdownItem>
        <DropdownSeparator />
        <DropdownItem onSelect={act('compare')}>Compare with {defaultBranch}</DropdownItem>
        <DropdownItem
          disabled={rules.pullRequest !== null}
          shortcut={rules.pullRequest}
          onSelect={act('pull-request')}
        >
          Open pull request
        </DropdownItem>
        <DropdownSeparator />
        <DropdownItem
          disabled={rules.change !== null}
          shortcut={rules.change}
          onSelect={act('rename')}
        >
          Rename…
        </DropdownItem>
        <DropdownItem
          tone="danger"
          disabled={rules.change !== null}
          shortcut={rules.change}
          onSelect={act('delete')}
        >
          Delete…
        </DropdownItem>
      </DropdownContent>
    </DropdownMenu>
  );
}
