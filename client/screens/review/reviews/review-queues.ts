import type { PullRequest, ReviewRequest, Uuid } from '@vantor/contract';
import { OPEN_PULL_REQUEST_STATUSES } from '../../../core/vocabulary';
import { reviewersOf, timeOf } from '../../shared/pull-requests/pull-request-parts';

export type ReviewQueueId = 'requested' | 'awaiting-author' | 'approved' | 'merged';

/** A pull request with the signed-in user's own review request on it. */
export interface ReviewEntry {
  readonly pullRequest: PullRequest;
  readonly request: ReviewRequest;
}

export interface ReviewQueue {
  readonly id: ReviewQueueId;
  readonly title: string;
  readonly description: string;
  /** The dashed note shown when the queue holds nothing. */
  readonly emptyNote: string;
  readonly entries: readonly ReviewEntry[];
}

export interface ReviewQueues {
  /** In display order. */
  readonly queues: readonly ReviewQueue[];
  /** Milliseconds from request to answer, one per answered request, ascending. */
  readonly responseTimes: readonly number[];
}

export const MERGED_QUEUE_LIMIT = 10;

const queueTexts: Record<ReviewQueueId, Omit<ReviewQueue, 'id' | 'entries'>> = {
  requested: {
    title: 'Requested from you',
    description: 'Waiting for your first pass.',
    emptyNote: 'Nothing is waiting on you. Enjoy it.',
  },
  'awaiting-author': {
    title: 'Your reviews awaiting the author',
    description: 'You left feedback; the ball is in their court.',
    emptyNote: 'Nothing here right now.',
  },
  approved: {
    title: 'Approved by you',
    description: 'Approved and still open — usually waiting on checks or a merge.',
    emptyNote: 'Nothing here right now.',
  },
  merged: {
    title: 'Recently merged',
    description: 'Pull requests you reviewed that landed.',
    emptyNote: 'No pull requests you reviewed have merged recently.',
  },
};

const QUEUE_ORDER: readonly ReviewQueueId[] = [
  'requested',
  'awaiting-author',
  'approved',
  'merged',
];

/** The queue an entry belongs in, or null for a closed one or a dismissed request. */
export function queueOf({ pullRequest, request }: ReviewEntry): ReviewQueueId | null {
  if (pullRequest.status === 'merged') return 'merged';
  if (!OPEN_PULL_REQUEST_STATUSES.has(pullRequest.status)) return null;
  switch (request.state) {
    case 'pending':
      return 'requested';
    case 'changes_requested':
    case 'commented':
      return 'awaiting-author';
    case 'approved':
      return 'approved';
    default:
      return null;
  }
}

/** How long the request waited for its answer; null when unanswered, unreadable or negative. */
export function responseTime(request: ReviewRequest): number | null {
  if (!request.responded_at) return null;
  const waited = timeOf(request.responded_at) - timeOf(request.requested_at);
  return Number.isFinite(waited) && waited >= 0 ? waited : null;
}

/** The middle sample, or the rounded mean of the two middle ones; null without samples. */
export function median(sorted: readonly number[]): number | null {
  if (sorted.length === 0) return null;
  const middle = Math.floor(sorted.length / 2);
  if (sorted.length % 2 === 1) return sorted[middle]!;
  return Math.round((sorted[middle - 1]! + sorted[middle]!) / 2);
}

const oldestRequestFirst = (a: ReviewEntry, b: ReviewEntry) =>
  timeOf(a.request.requested_at) - timeOf(b.request.requested_at);
const newestUpdateFirst = (a: ReviewEntry, b: ReviewEntry) =>
  timeOf(b.pullRequest.updated_at) - timeOf(a.pullRequest.updated_at);

/** Sorts a copy; equal (or equally unreadable) times keep the server's order. */
function sorted(entries: ReviewEntry[], order: (a: ReviewEntry, b: ReviewEntry) => number) {
  return entries.sort((a, b) => order(a, b) || 0);
}

/** The user's review queues and response times, from the pull requests the server listed. */
export function buildReviewQueues(
  pullRequests: readonly PullRequest[],
  myId: Uuid | null | undefined,
): ReviewQueues {
  const buckets: Record<ReviewQueueId, ReviewEntry[]> = {
    requested: [],
    'awaiting-author': [],
    approved: [],
    merged: [],
  };
  const responseTimes: number[] = [];
  if (myId) {
    for (const pullRequest of pullRequests) {
      const request = reviewersOf(pullRequest).find((entry) => entry.user?.id === myId);
      if (!request) continue;
      const entry = { pullRequest, request };
      const queue = queueOf(entry);
      if (queue) buckets[queue].push(entry);
      const waited = responseTime(request);
      if (waited !== null) responseTimes.push(waited);
    }
  }
  const orders: Record<ReviewQueueId, (a: ReviewEntry, b: ReviewEntry) => number> = {
    requested: oldestRequestFirst,
    'awaiting-author': newestUpdateFirst,
    approved: newestUpdateFirst,
    merged: newestUpdateFirst,
  };
  return {
    queues: QUEUE_ORDER.map((id) => {
      const entries = sorted(buckets[id], orders[id]);
      return {
        id,
        ...queueTexts[id],
        entries: id === 'merged' ? entries.slice(0, MERGED_QUEUE_LIMIT) : entries,
      };
    }),
    responseTimes: responseTimes.sort((a, b) => a - b),
  };
}

export function queueById(queues: ReviewQueues, id: ReviewQueueId): readonly ReviewEntry[] {
  return queues.queues.find((queue) => queue.id === id)?.entries ?? [];
}
