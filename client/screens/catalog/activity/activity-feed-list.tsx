import { useCallback } from 'react';
import { countLabel } from '../../../core/format';
import { VirtualList } from '../../../kit';
import { DAY_ROW_HEIGHT, ENTRY_ROW_HEIGHT, type FeedRow } from './feed-rows';
import { FeedEntryRow } from './feed-entry-row';

export const FEED_OVERSCAN = 10;

function DayRow({ row }: { row: Extract<FeedRow, { kind: 'day' }> }) {
  return (
    <div className="flex h-[34px] items-center gap-2 px-4 text-xs">
      <span className="font-semibold tracking-wide text-fg-2 uppercase">{row.label}</span>
      <span className="text-fg-muted">{countLabel(row.count, 'event')}</span>
      <span aria-hidden className="h-px flex-1 bg-line-subtle" />
    </div>
  );
}

export interface ActivityFeedListProps {
  rows: readonly FeedRow[];
  arrived: ReadonlySet<string>;
  onRenderedEnd: (lastIndex: number, count: number) => void;
}

/** The day headers and entries, rendering only what is in view. */
export function ActivityFeedList({ rows, arrived, onRenderedEnd }: ActivityFeedListProps) {
  const renderRow = useCallback(
    (row: FeedRow) =>
      row.kind === 'day' ? (
        <DayRow row={row} />
      ) : (
        <FeedEntryRow activity={row.activity} last={row.last} arrived={arrived.has(row.id)} />
      ),
    [arrived],
  );
  return (
    <VirtualList
      items={rows}
      label="Activity feed"
      estimateSize={(index) => (rows[index]?.kind === 'day' ? DAY_ROW_HEIGHT : ENTRY_ROW_HEIGHT)}
      getItemKey={(row) => row.id}
      renderItem={renderRow}
      overscan={FEED_OVERSCAN}
      onRenderedEnd={onRenderedEnd}
      className="min-h-0 flex-1"
    />
  );
}
