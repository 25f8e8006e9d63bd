import { FolderTree, List } from 'lucide-react';
import {
  DropdownContent,
  DropdownLabel,
  DropdownMenu,
  DropdownRadioGroup,
  DropdownRadioItem,
  DropdownSeparator,
  DropdownTrigger,
  IconButton,
  Tooltip,
} from '../../../../kit';
import { FILE_SORTS, type FileSort } from './file-order';
import type { FilesView } from './file-tree';

export interface FilesPanelMenuProps {
  view: FilesView;
  onView: (view: FilesView) => void;
  sort: FileSort;
  onSort: (sort: FileSort) => void;
  anyCollapsed: boolean;
  onCollapseAll: () => void;
  onExpandAll: () => void;
}

/** How the changed files are listed: flat or as a tree, their order, and the folders. */
export function FilesPanelMenu({
  view,
  onView,
  sort,
  onSort,
  anyCollapsed,
  onCollapseAll,
  onExpandAll,
}: FilesPanelMenuProps) {
  return (
    <DropdownMenu>
      <Tooltip content="View and sort options">
        <DropdownTrigger asChild>
          <IconButton
            label="View and sort options"
            title={undefined}
            icon={view === 'tree' ? <FolderTree /> : <List />}
            variant="secondary"
          />
        </DropdownTrigger>
      </Tooltip>
      <DropdownContent className="w-48">
        <DropdownLabel>View</DropdownLabel>
        <DropdownRadioGroup value={view} onValueChange={(value) => onView(value as FilesView)}>
          <DropdownRadioItem value="list">List</DropdownRadioItem>
          <DropdownRadioItem value="tree">Tree</DropdownRadioItem>
        </DropdownRadioGroup>
        <DropdownSeparator />
        <DropdownLabel>Sort by</DropdownLabel>
        <DropdownRadioGroup value={sort} onValueChange={(value) => onSort(value as FileSort)}>
          {FILE_SORTS.map(({ value, label }) => (
            <DropdownRadioItem key={value} value={value}>
              {label}
            </DropdownRadioItem>
          ))}
        </DropdownRadioGroup>
        {view === 'tree' && (
          <>
            <DropdownSeparator />
            <DropdownLabel>Folders</DropdownLabel>
            {/* Choosing the checked item again still acts: some folders may be left to fold. */}
            <DropdownRadioGroup value={anyCollapsed ? 'collapse' : 'expand'}>
              <DropdownRadioItem value="expand" onSelect={onExpandAll}>
                Expand all
              </DropdownRadioItem>
              <DropdownRadioItem value="collapse" onSelect={onCollapseAll}>
                Collapse all
              </DropdownRadioItem>
            </DropdownRadioGroup>
          </>
        )}
      </DropdownContent>
    </DropdownMenu>
  );
}
