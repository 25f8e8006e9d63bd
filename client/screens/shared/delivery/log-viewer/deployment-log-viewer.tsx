import { FileText, ScrollText } from 'lucide-react';
import { useMemo, useRef, useState } from 'react';
import { countLabel } from '../../../../core/format';
import { useCopyToClipboard, useDebouncedValue } from '../../../../core/hooks';
import type { DeploymentLogLine } from '@vantor/contract';
import { useToast } from '../../../../core/toast';
import { Button, EmptyState, Skeleton, VirtualList, type VirtualListHandle } from '../../../../kit';
import { TEXT_MIME } from '../artifacts';
import { logText, shownLogLines, type LogMinimum } from '../log-lines';
import { RequestErrorPanel } from '../request-error-panel';
import { saveTextFile } from '../save-text-file';
import { LOG_LINE_HEIGHT, LogLineRow } from './log-line-row';
import { LogToolbar } from './log-toolbar';
import { useFollow } from './use-follow';

const FILTER_SETTLE_MS = 180;
const SKELETON_LINES = 12;

export interface DeploymentLogViewerProps {
  lines: readonly DeploymentLogLine[];
  pending: boolean;
  error: unknown;
  onRetry: () => void;
  /** New lines are still arriving. */
  live: boolean;
  downloadName: string;
}

/** A run's log with level and text filters, follow, copy and download. */
export function DeploymentLogViewer({
  lines,
  pending,
  error,
  onRetry,
  live,
  downloadName,
}: DeploymentLogViewerProps) {
  if (pending) return <LogSkeleton />;
  if (error && lines.length === 0) {
    return (
      <RequestErrorPanel
        title="The log stream could not be loaded"
        error={error}
        onRetry={onRetry}
      />
    );
  }
  return <LoadedLog lines={lines} live={live} downloadName={downloadName} />;
}

function LoadedLog({
  lines,
  live,
  downloadName,
}: Pick<DeploymentLogViewerProps, 'lines' | 'live' | 'downloadName'>) {
  const [minimum, setMinimum] = useState<LogMinimum>('debug');
  const [filterText, setFilterText] = useState('');
  const needle = useDebouncedValue(filterText, FILTER_SETTLE_MS).trim();
  // The filter carries over from one render to the next while the log only grows.
  const [filterOwner] = useState(() => ({}));
  const shown = useMemo(
    () => shownLogLines(lines, minimum, needle, filterOwner),
    [lines, minimum, needle, filterOwner],
  );

  const list = useRef<VirtualListHandle>(null);
  const { following, onScroll, toggle } = useFollow(list, shown, live);
  const { copied, copy } = useCopyToClipboard();
  const { toast } = useToast();

  function download() {
    if (saveTextFile(downloadName, logText(shown), TEXT_MIME)) {
      toast({ title: 'Log file saved', description: downloadName, tone: 'success' });
    } else {
      toast({
        title: 'Download not available',
        description: 'This environment cannot write files.',
        tone: 'danger',
      });
    }
  }

  function clearFilters() {
    setFilterText('');
    setMinimum('debug');
  }

  const hidden = shown.length < lines.length;
  return (
    <div className="flex h-full min-h-0 flex-col">
      <LogToolbar
        minimum={minimum}
        onMinimumChange={setMinimum}
        filterText={filterText}
        onFilterTextChange={setFilterText}
        matchCount={needle === '' ? null : shown.length}
        following={following}
        onToggleFollow={toggle}
        hasShownLines={shown.length > 0}
        copied={copied}
        onCopy={() => void copy(logText(shown))}
        onDownload={download}
      />
      <div
        role="log"
        aria-label="Deployment logs"
        aria-live={following ? 'polite' : 'off'}
        className="relative min-h-0 flex-1 bg-code"
      >
        {lines.length === 0 ? (
          <EmptyState
            size="sm"
            icon={<ScrollText />}
            title="No log lines yet"
            description="The runner has not reported any output for this deployment."
          />
        ) : shown.length === 0 ? (
          <EmptyState
            size="sm"
            icon={<FileText />}
            title="No lines match this filter"
            description="Try a broader severity or clear the text filter."
            action={
              <Button size="sm" onClick={clearFilters}>
                Clear filters
              </Button>
            }
          />
        ) : (
          <VirtualList
            ref={list}
            role="presentation"
            items={shown}
            estimateSize={LOG_LINE_HEIGHT}
            overscan={24}
            renderItem={(line) => <LogLineRow line={line} needle={needle} />}
            onScroll={onScroll}
            tabIndex={0}
            className="h-full py-1 outline-none focus-visible:ring-2 focus-visible:ring-accent focus-visible:ring-inset"
          />
        )}
      </div>
      <p className="border-t border-line-subtle px-3 py-1.5 text-xs text-fg-3 tabular-nums">
        {countLabel(shown.length, 'line')} shown
        {hidden && ` of ${lines.length}`}
        {live && ' · streaming'}
      </p>
    </div>
  );
}

function LogSkeleton() {
  return (
    <div role="status" aria-busy="true" className="flex h-full flex-col">
      <span className="sr-only">Loading the log…</span>
      <div className="flex items-center gap-2 border-b border-line-subtle px-3 py-2">
        <Skeleton className="h-7 w-[168px]" />
        <Skeleton className="h-7 flex-1" />
        <Skeleton className="h-7 w-20" />
      </div>
      <div className="flex flex-col gap-2 px-3 py-2">
        {Array.from({ length: SKELETON_LINES }, (_, index) => (
          <Skeleton key={index} className="h-3" style={{ width: `${45 + ((index * 37) % 50)}%` }} />
        ))}
      </div>
    </div>
  );
}
