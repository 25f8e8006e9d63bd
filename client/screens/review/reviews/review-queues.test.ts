import { describe, expect, it } from 'vitest';
import type { PullRequest, ReviewRequest } from '@vantor/contract';
import { pullRequest, reviewRequest, user } from '../../../test/pull-request-fixtures';
import { reviewFigures } from './review-figures';
import { buildReviewQueues, median, queueById, type ReviewQueueId } from './review-queues';
import { reviewRows } from './review-rows';

const me = user('mara', 'Mara Quill');
const HOUR = 3_600_000;
const at = (hours: number) => new Date(Date.UTC(2025, 2, 1) + hours * HOUR).toISOString();

function mine(state: ReviewRequest['state'], changes: Partial<ReviewRequest> = {}): ReviewRequest {
  return { ...reviewRequest('mara', state), user: me, ...changes };
}

function reviewedBy(request: ReviewRequest, changes: Partial<PullRequest> = {}): PullRequest {
  return pullRequest({ reviewers: [reviewRequest('ada', 'approved'), request], ...changes });
}

const ids = (queueId: ReviewQueueId, list: readonly PullRequest[], myId = me.id) =>
  queueById(buildReviewQueues(list, myId), queueId).map((entry) => entry.pullRequest.id);

describe('placing my review requests in queues', () => {
  it.each<[string, PullRequest['status'], ReviewRequest['state'], ReviewQueueId | null]>([
    ['pending on an open one', 'open', 'pending', 'requested'],
    ['pending on a draft', 'draft', 'pending', 'requested'],
    ['changes requested', 'changes_requested', 'changes_requested', 'awaiting-author'],
    ['commented', 'open', 'commented', 'awaiting-author'],
    ['approved and still open', 'approved', 'approved', 'approved'],
    ['dismissed on an open one', 'open', 'dismissed', null],
    ['dismissed but merged', 'merged', 'dismissed', 'merged'],
    ['pending but merged', 'merged', 'pending', 'merged'],
    ['approved but closed', 'closed', 'approved', null],
  ])('%s → %s', (_name, status, state, expected) => {
    const item = reviewedBy(mine(state), { status });
    const queues = buildReviewQueues([item], me.id);
    const placed = queues.queues.filter((queue) => queue.entries.length > 0).map((q) => q.id);
    expect(placed).toEqual(expected === null ? [] : [expected]);
  });

  it('leaves pull requests where only others are asked, and everything when nobody is signed in', () => {
    const others = pullRequest({ reviewers: [reviewRequest('ada', 'pending')] });
    const asked = reviewedBy(mine('pending'));
    expect(ids('requested', [others, asked])).toEqual([asked.id]);
    expect(ids('requested', [others, asked], '')).toEqual([]);
  });

  it('survives a pull request whose reviewers are not a list', () => {
    const broken = pullRequest({ reviewers: null as unknown as PullRequest['reviewers'] });
    const asked = reviewedBy(mine('pending'));
    expect(ids('requested', [broken, asked])).toEqual([asked.id]);
  });
});

describe('queue order', () => {
  it('lists requests oldest first and the rest by last change, newest first', () => {
    const newer = reviewedBy(mine('pending', { requested_at: at(5) }), { updated_at: at(1) });
    const older = reviewedBy(mine('pending', { requested_at: at(1) }), { updated_at: at(9) });
    expect(ids('requested', [newer, older])).toEqual([older.id, newer.id]);

    const stale = reviewedBy(mine('commented'), { updated_at: at(1) });
    const fresh = reviewedBy(mine('changes_requested'), { updated_at: at(4) });
    expect(ids('awaiting-author', [stale, fresh])).toEqual([fresh.id, stale.id]);
  });

  it('keeps the ten most recently updated of twelve merged ones and counts them as landed', () => {
    const merged = Array.from({ length: 12 }, (_, index) =>
      reviewedBy(mine('approved'), { status: 'merged', updated_at: at(index) }),
    );
    const approved = reviewedBy(mine('approved'), { status: 'approved' });
    const queues = buildReviewQueues([...merged, approved], me.id);
    expect(queueById(queues, 'merged').map((entry) => entry.pullRequest.id)).toEqual(
      merged
        .slice(2)
        .reverse()
        .map((item) => item.id),
    );
    const landed = reviewFigures(queues, Date.parse(at(20))).find((f) => f.id === 'landed');
    expect(landed).toMatchObject({ value: '11', hint: '10 merged recently' });
  });
});

describe('response times', () => {
  it.each<[string, readonly number[], number | null]>([
    ['none', [], null],
    ['odd count takes the middle', [4 * HOUR, HOUR, 3 * HOUR], 3 * HOUR],
    ['even count takes the rounded mean', [HOUR, 2 * HOUR], 1.5 * HOUR],
    ['rounds half a millisecond up', [1, 2], 2],
  ])('median of %s', (_name, samples, expected) => {
    expect(median([...samples].sort((a, b) => a - b))).toBe(expected);
  });

  it('samples answered requests of every pull request, closed ones too, and skips bad times', () => {
    const list = [
      reviewedBy(mine('approved', { requested_at: at(0), responded_at: at(4) })),
      reviewedBy(mine('commented', { requested_at: at(0), responded_at: at(1) }), {
        status: 'closed',
      }),
      reviewedBy(mine('approved', { requested_at: at(2), responded_at: at(5) })),
      // Answered before it was asked: not a sample.
      reviewedBy(mine('approved', { requested_at: at(5), responded_at: at(2) })),
      reviewedBy(mine('approved', { requested_at: 'not a time', responded_at: at(2) })),
      reviewedBy(mine('pending')),
    ];
    const queues = buildReviewQueues(list, me.id);
    expect(queues.responseTimes).toEqual([HOUR, 3 * HOUR, 4 * HOUR]);
    const figure = reviewFigures(queues, Date.parse(at(6))).find((f) => f.id === 'median');
    expect(figure).toMatchObject({ value: '3h 00m', hint: 'across 3 responses' });
  });

  it('writes 1 h and 2 h as 1h 30m across 2 responses, and a dash without answers', () => {
    const two = buildReviewQueues(
      [
        reviewedBy(mine('approved', { requested_at: at(0), responded_at: at(1) })),
        reviewedBy(mine('approved', { requested_at: at(0), responded_at: at(2) })),
      ],
      me.id,
    );
    const none = buildReviewQueues([], me.id);
    const medianOf = (queues: typeof two) =>
      reviewFigures(queues, 0).find((figure) => figure.id === 'median');
    expect(medianOf(two)).toMatchObject({ value: '1h 30m', hint: 'across 2 responses' });
    expect(medianOf(none)).toMatchObject({ value: '—', hint: 'across 0 responses' });
  });
});

describe('figures', () => {
  it('says inbox zero without requests, else how old the oldest one is', () => {
    const now = Date.parse(at(30));
    const awaiting = (list: PullRequest[]) =>
      reviewFigures(buildReviewQueues(list, me.id), now).find((figure) => figure.id === 'awaiting');
    expect(awaiting([])).toMatchObject({ value: '0', hint: 'Inbox zero' });
    expect(
      awaiting([
        reviewedBy(mine('pending', { requested_at: at(27) })),
        reviewedBy(mine('pending', { requested_at: at(0) })),
        reviewedBy(mine('commented')),
      ]),
    ).toMatchObject({ value: '2', hint: 'oldest 1 day ago' });
  });

  it('adds requested and awaiting-author into the open load', () => {
    const queues = buildReviewQueues(
      [reviewedBy(mine('pending')), reviewedBy(mine('commented')), reviewedBy(mine('approved'))],
      me.id,
    );
    expect(reviewFigures(queues, 0).find((figure) => figure.id === 'load')?.value).toBe('2');
  });
});

describe('rows of the list', () => {
  it('gives each queue a header, then its cards or a single empty note', () => {
    const asked = reviewedBy(mine('pending'));
    const rows = reviewRows(buildReviewQueues([asked], me.id).queues);
    expect(rows.map((row) => row.key)).toEqual([
      'header-requested',
      `card-${asked.id}`,
      'header-awaiting-author',
      'empty-awaiting-author',
      'header-approved',
      'empty-approved',
      'header-merged',
      'empty-merged',
    ]);
  });
});
