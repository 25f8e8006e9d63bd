import { Ellipsis } from 'lucide-react';
import {
  DropdownCheckboxItem,
  DropdownContent,
  DropdownItem,
  DropdownLabel,
  DropdownMenu,
  DropdownSeparator,
  DropdownTrigger,
  IconButton,
  Tooltip,
} from '../../../../kit';

export interface DiffOptions {
  readonly statusLabel: string;
  /** Copies the patch; absent until the diff has loaded. */
  readonly copyPatch: (() => void) | null;
  readonly showResolved: boolean;
  readonly onShowResolved: (value: boolean) => void;
  readonly wrap: boolean;
  readonly onWrap: (value: boolean) => void;
  readonly ignoreWhitespace: boolean;
  readonly onIgnoreWhitespace: (value: boolean) => void;
  readonly viewed: boolean;
  readonly onViewed: (value: boolean) => void;
  readonly hunkCount: number;
  readonly anyCollapsed: boolean;
  readonly onCollapseAll: () => void;
  readonly onExpandAll: () => void;
}

export function DiffOptionsMenu({ options }: { options: DiffOptions }) {
  return (
    <DropdownMenu>
      <Tooltip content="Diff options">
        <DropdownTrigger asChild>
          <IconButton label="Diff options" title={undefined} icon={<Ellipsis />} size="sm" />
        </DropdownTrigger>
      </Tooltip>
      <DropdownContent className="w-60">
        <DropdownLabel>{options.statusLabel}</DropdownLabel>
        <DropdownItem inset disabled={!options.copyPatch} onSelect={() => options.copyPatch?.()}>
          Copy unified patch
        </DropdownItem>
        <DropdownSeparator />
        <DropdownCheckboxItem
          checked={options.showResolved}
          onCheckedChange={options.onShowResolved}
        >
          Show resolved conversations
        </DropdownCheckboxItem>
        <DropdownCheckboxItem checked={options.wrap} onCheckedChange={options.onWrap}>
          Wrap long lines
        </DropdownCheckboxItem>
        <DropdownCheckboxItem
          checked={options.ignoreWhitespace}
          onCheckedChange={options.onIgnoreWhitespace}
        >
          Ignore whitespace
        </DropdownCheckboxItem>
        <DropdownCheckboxItem checked={options.viewed} onCheckedChange={options.onViewed}>
          Mark file as viewed
        </DropdownCheckboxItem>
        <DropdownSeparator />
        <DropdownItem inset disabled={options.hunkCount === 0} onSelect={options.onCollapseAll}>
          Collapse all hunks
        </DropdownItem>
        <DropdownItem inset disabled={!options.anyCollapsed} onSelect={options.onExpandAll}>
          Expand all hunks
        </DropdownItem>
      </DropdownContent>
    </DropdownMenu>
  );
}
