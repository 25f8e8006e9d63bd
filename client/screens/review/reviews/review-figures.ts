import { countLabel, formatCount, formatDuration, formatRelativeTime } from '../../../core/format';
import { median, queueById, type ReviewQueues } from './review-queues';

export type ReviewFigureId = 'awaiting' | 'median' | 'load' | 'landed';

export interface ReviewFigure {
  readonly id: ReviewFigureId;
  readonly label: string;
  readonly value: string;
  readonly hint: string;
}

/** The four figures over the queues; `now` dates the oldest request. */
export function reviewFigures(queues: ReviewQueues, now: number): readonly ReviewFigure[] {
  const requested = queueById(queues, 'requested');
  const awaitingAuthor = queueById(queues, 'awaiting-author');
  const approved = queueById(queues, 'approved');
  const merged = queueById(queues, 'merged');
  const middle = median(queues.responseTimes);
  const oldest = requested[0];
  return [
    {
      id: 'awaiting',
      label: 'Awaiting you',
      value: formatCount(requested.length),
      hint: oldest
        ? `oldest ${formatRelativeTime(oldest.request.requested_at, now)}`
        : 'Inbox zero',
    },
    {
      id: 'median',
      label: 'Median time to first review',
      value: middle === null ? '—' : formatDuration(middle),
      hint: `across ${countLabel(queues.responseTimes.length, 'response')}`,
    },
    {
      id: 'load',
      label: 'Open review load',
      value: formatCount(requested.length + awaitingAuthor.length),
      hint: 'requested + awaiting the author',
    },
    {
      id: 'landed',
      label: 'Reviewed and landed',
      value: formatCount(approved.length + merged.length),
      hint: `${formatCount(merged.length)} merged recently`,
    },
  ];
}
