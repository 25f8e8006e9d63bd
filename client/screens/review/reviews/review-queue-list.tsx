import { useCallback } from 'react';
import { cx, VirtualList } from '../../../kit';
import { ReviewCard } from './review-card';
import { REVIEW_ROW_HEIGHTS, type ReviewRow } from './review-rows';

function QueueHeader({ row }: { row: Extract<ReviewRow, { kind: 'header' }> }) {
  const { queue } = row;
  return (
    <div className="flex flex-col justify-end px-1 pt-4 pb-2">
      <div className="flex items-center gap-2">
        <h2 className="text-md font-semibold text-fg">{queue.title}</h2>
        <span className="rounded-full bg-surface-2 px-2 text-xs leading-5 text-fg-2 tabular-nums">
          {queue.entries.length}
        </span>
      </div>
      <p className="text-sm text-fg-3">{queue.description}</p>
    </div>
  );
}

/** The queues one under another in one scrolling list that renders only what is in view. */
export function ReviewQueueList({
  rows,
  repositoryNames,
}: {
  rows: readonly ReviewRow[];
  repositoryNames: ReadonlyMap<string, string>;
}) {
  const renderRow = useCallback(
    (row: ReviewRow) => {
      switch (row.kind) {
        case 'header':
          return <QueueHeader row={row} />;
        case 'empty':
          return (
            <div className="pb-2">
              <p
                className={cx(
                  'rounded-panel border border-dashed border-line px-3.5 py-2.5 text-sm text-fg-3',
                )}
              >
                {row.queue.emptyNote}
              </p>
            </div>
          );
        case 'card':
          return (
            <div className="pb-2">
              <ReviewCard
                entry={row.entry}
                queue={row.queueId}
                repositoryName={repositoryNames.get(row.entry.pullRequest.repository_id)}
              />
            </div>
          );
      }
    },
    [repositoryNames],
  );
  return (
    <VirtualList
      items={rows}
      label="Review queues"
      estimateSize={(index) => REVIEW_ROW_HEIGHTS[rows[index]?.kind ?? 'card']}
      getItemKey={(row) => row.key}
      renderItem={renderRow}
      overscan={6}
      measure
      className="min-h-0 flex-1 px-4 pb-4"
    />
  );
}
