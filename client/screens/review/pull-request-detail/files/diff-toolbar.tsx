import { ChevronsDownUp, ChevronsUpDown, Search, Space, WrapText } from 'lucide-react';
import { pathBasename, pathDirname } from '../../../../core/format';
import { formatShortcut } from '../../../../core/shortcuts';
import { uiStore, useUiStore, type DiffView } from '../../../../core/stores';
import { CopyButton, SegmentedControl, Tooltip } from '../../../../kit';
import { DiffOptionsMenu, type DiffOptions } from './diff-options-menu';
import { ToolbarButton } from './toolbar-button';

const LAYOUTS = [
  { value: 'split', label: 'Split' },
  { value: 'unified', label: 'Unified' },
] as const;

export interface DiffToolbarProps {
  path: string;
  previousPath: string | null;
  findOpen: boolean;
  onToggleFind: () => void;
  options: DiffOptions;
}

/** The file's path and every switch of the diff viewer. */
export function DiffToolbar({
  path,
  previousPath,
  findOpen,
  onToggleFind,
  options,
}: DiffToolbarProps) {
  const diffView = useUiStore((state) => state.diffView);
  const directory = pathDirname(path);
  const foldAll = options.anyCollapsed ? 'Expand every hunk' : 'Collapse every hunk';
  return (
    <div className="flex h-10 shrink-0 items-center gap-1.5 border-b border-line-subtle px-3">
      <Tooltip content={path}>
        <span className="min-w-0 truncate font-mono text-sm">
          {directory !== '' && <span className="text-fg-muted">{directory}/</span>}
          <span className="font-medium text-fg">{pathBasename(path)}</span>
        </span>
      </Tooltip>
      <CopyButton value={path} label="Copy file path" size="xs" />
      {previousPath && previousPath !== path && (
        <span className="min-w-0 shrink truncate text-xs text-fg-muted">
          renamed from <span className="font-mono">{previousPath}</span>
        </span>
      )}
      <span className="flex-1" />
      <SegmentedControl<DiffView>
        aria-label="Diff layout"
        size="sm"
        items={LAYOUTS}
        value={diffView}
        onValueChange={(value) => uiStore.getState().setDiffView(value)}
      />
      <ToolbarButton
        label="Find in diff"
        shortcut={formatShortcut('mod+f')}
        icon={<Search />}
        pressed={findOpen}
        onClick={onToggleFind}
      />
      <ToolbarButton
        label="Wrap long lines"
        tooltip={options.wrap ? 'Disable soft wrap' : 'Wrap long lines'}
        icon={<WrapText />}
        pressed={options.wrap}
        onClick={() => options.onWrap(!options.wrap)}
      />
      <ToolbarButton
        label="Ignore whitespace changes"
        tooltip={options.ignoreWhitespace ? 'Show whitespace changes' : 'Ignore whitespace changes'}
        icon={<Space />}
        pressed={options.ignoreWhitespace}
        onClick={() => options.onIgnoreWhitespace(!options.ignoreWhitespace)}
      />
      <ToolbarButton
        label={foldAll}
        icon={options.anyCollapsed ? <ChevronsUpDown /> : <ChevronsDownUp />}
        disabled={options.hunkCount === 0}
        onClick={options.anyCollapsed ? options.onExpandAll : options.onCollapseAll}
      />
      <DiffOptionsMenu options={options} />
    </div>
  );
}
