import { CODE_SAMPLES, type SampleName } from '../diff/code-samples';
import type { DiffRecipe, DiffSource } from '../diff/diff-recipe';
import { buildFileDiff, changeCounts } from '../diff/diff-generator';
import type { Rng } from '../data/prng';
import type { CheckStatus, FileChangeStatus } from '@vantor/contract';
import type { FileRow, PullRequestRow } from '../data/rows';
import type { Store } from '../data/store';
import type { SeededRepository } from './catalog';
import type { People } from './people';
import { HOUR, MINUTE, type SeedClock } from './seed-clock';
import { REVIEW_BODIES, THREAD_COMMENTS } from './vocabulary';

/** Files, checks, reviews and line comments of one seeded pull request. */
export function seedReviewMaterial(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  repository: SeededRepository,
  pr: PullRequestRow,
  ageDays: number,
): void {
  const count = rng.weighted([
    [1, 20],
    [2, 20],
    [3, 15],
    [4, 12],
    [5, 10],
    [6, 8],
    [8, 7],
    [12, 5],
    [20, 3],
  ]);
  const taken = new Set<string>();
  for (let i = 0; i < count; i++) {
    const sample = rng.weighted(repository.spec.samples);
    const binary = rng.chance(0.03);
    const status = rng.weighted<FileChangeStatus>([
      ['modified', 70],
      ['added', 15],
      ['deleted', 5],
      ['renamed', 8],
      ['copied', 2],
    ]);
    store.files.insert(
      fileRow(rng, pr.id, binary ? 'binary' : sample, binary ? 'added' : status, taken, 0),
    );
  }
  seedChecks(store, rng, clock, repository, pr);
  seedReviews(store, rng, pr);
  if (pr.status !== 'draft' && ageDays < 120) seedThreads(store, rng, clock, pr);
}

export function fileRow(
  rng: Rng,
  pullRequestId: string,
  source: DiffSource,
  status: FileChangeStatus,
  taken: Set<string>,
  size: number,
): FileRow {
  const diff: DiffRecipe = { source, status, seed: rng.hex(12), size };
  const path = uniquePath(rng, source, taken);
  const counts = changeCounts(diff);
  return {
    id: rng.uuid(),
    pull_request_id: pullRequestId,
    path,
    previous_path:
      status === 'renamed' || status === 'copied'
        ? path.replace(/^([\w.-]+)\//, 'legacy/$1/')
        : null,
    status,
    additions: counts.additions,
    deletions: counts.deletions,
    language: languageOf(source),
    binary: source === 'binary',
    diff,
  };
}

function languageOf(source: DiffSource): string {
  if (source === 'binary') return 'plaintext';
  if (source === 'fixtures') return 'typescript';
  if (source === 'lockfile') return 'json';
  return CODE_SAMPLES[source].language;
}

function uniquePath(rng: Rng, source: DiffSource, taken: Set<string>): string {
  const candidates =
    source === 'binary'
      ? ['public/images/checkout-hero.png', 'docs/images/architecture.png', 'assets/logo@2x.png']
      : source === 'fixtures'
        ? ['test/fixtures/payment-fixtures.ts']
        : source === 'lockfile'
          ? ['package-lock.json']
          : CODE_SAMPLES[source].paths;
  let path = rng.pick(candidates);
  for (let n = 2; taken.has(path); n++) {
    path = rng.pick(candidates).replace(/(\.[\w]+)?$/, (ext) => `-${n}${ext}`);
  }
  taken.add(path);
  return path;
}

const CONCLUSIONS: Partial<Record<CheckStatus, string[]>> = {
  success: ['All checks passed', '214 tests passed', 'No issues found', 'Build finished'],
  failure: ['3 tests failed in checkout.spec.ts', 'Lint found 2 errors', 'Exited with code 1'],
  skipped: ['Skipped: no relevant changes'],
  cancelled: ['Cancelled by a newer push'],
};

function seedChecks(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  repository: SeededRepository,
  pr: PullRequestRow,
): void {
  for (const name of repository.spec.checks) {
    const status =
      pr.status === 'merged'
        ? rng.weighted<CheckStatus>([
            ['success', 19],
            ['skipped', 1],
          ])
        : pr.status === 'closed'
          ? rng.weighted<CheckStatus>([
              ['success', 6],
              ['failure', 3],
              ['cancelled', 1],
            ])
          : rng.weighted<CheckStatus>([
              ['success', 75],
              ['failure', 12],
              ['skipped', 8],
              ['cancelled', 5],
            ]);
    const duration = rng.int(20, 720) * 1000;
    const completed = clock.after(pr.created_at, rng.int(10, 90) * MINUTE);
    const id = rng.uuid();
    store.checks.insert({
      id,
      pull_request_id: pr.id,
      name,
      status,
      conclusion: rng.pick(CONCLUSIONS[status] ?? ['Done']),
      duration_ms: status === 'skipped' ? 0 : duration,
      details_url: `https://ci.brindlecove.dev/runs/${id}`,
      started_at: new Date(Date.parse(completed) - duration).toISOString(),
      completed_at: completed,
    });
  }
}

function seedReviews(store: Store, rng: Rng, pr: PullRequestRow): void {
  for (const reviewer of pr.reviewers) {
    if (reviewer.state === 'pending' || !reviewer.responded_at) continue;
    const bodies =
      reviewer.state === 'approved' || reviewer.state === 'dismissed'
        ? REVIEW_BODIES.approved
        : REVIEW_BODIES[reviewer.state];
    store.reviews.insert({
      id: rng.uuid(),
      pull_request_id: pr.id,
      reviewer_id: reviewer.user_id,
      state: reviewer.state,
      body: rng.pick<string | null>(bodies),
      submitted_at: reviewer.responded_at,
    });
  }
}

/** Line comments anchored to lines that really are in the file's diff. */
function seedThreads(store: Store, rng: Rng, clock: SeedClock, pr: PullRequestRow): void {
  const files = store.files.in(pr.id).filter((file) => !file.binary);
  const reviewers = pr.reviewers.map((reviewer) => reviewer.user_id);
  const people = [pr.author_id, ...reviewers];
  const count = rng.weighted([
    [0, 4],
    [1, 3],
    [2, 2],
    [3, 1],
    [4, 1],
  ]);
  for (let i = 0; i < count && files.length > 0; i++) {
    const file = rng.pick(files);
    const lines = buildFileDiff(file)
      .hunks.flatMap((hunk) => hunk.lines)
      .filter((line) => line.kind === 'added' || line.kind === 'removed');
    if (lines.length === 0) continue;
    const line = rng.pick(lines);
    const right = line.kind === 'added';
    const created = clock.partWay(pr.created_at, rng.int(1, 48) * HOUR);
    const thread = store.threads.insert({
      id: rng.uuid(),
      pull_request_id: pr.id,
      path: file.path,
      line: (right ? line.new_number : line.old_number) ?? 1,
      side: right ? 'right' : 'left',
      resolved: rng.chance(pr.status === 'merged' ? 0.8 : 0.3),
      created_at: created,
    });
    const replies = rng.int(1, 3);
    let previous = -1;
    for (let c = 0; c < replies; c++) {
      // No one repeats the comment just above theirs.
      let body = THREAD_COMMENTS.indexOf(rng.pick(THREAD_COMMENTS));
      if (body === previous) body = (body + 1) % THREAD_COMMENTS.length;
      previous = body;
      store.threadComments.insert({
        id: rng.uuid(),
        thread_id: thread.id,
        // A reviewer opens the conversation; anyone may answer.
        author_id: c === 0 && reviewers.length > 0 ? rng.pick(reviewers) : rng.pick(people),
        body: THREAD_COMMENTS[body] ?? '',
        suggestion: c === 0 && right ? suggestionFor(rng, file.diff.source, line.content) : null,
        created_at: clock.partWay(created, c * rng.int(5, 300) * MINUTE),
      });
    }
  }
}

function suggestionFor(rng: Rng, source: DiffSource, content: string): string | null {
  if (source === 'binary' || source === 'fixtures' || source === 'lockfile') return null;
  const rename = CODE_SAMPLES[source].renames.find(([from]) => content.includes(from));
  if (!rename || !rng.chance(0.5)) return null;
  return content.split(rename[0]).join(rename[1]);
}

/**
 * Two open pull requests with very large diffs, for performance work on the diff viewer:
 * one with a regenerated fixture file whose diff runs to about 13,000 lines, and 120 other files,
 * and one whose file is larger than the server sends in full (its diff is truncated).
 */
export function seedPerformanceFiles(
  store: Store,
  rng: Rng,
  people: People,
  rows: PullRequestRow[],
): void {
  const [big, huge] = rows.filter((row) => row.commit_ids === null).slice(-2);
  if (!big || !huge) return;
  const samples: SampleName[] = ['typescript', 'tsx', 'sql', 'yaml', 'css', 'json', 'markdown'];
  const setUp = (pr: PullRequestRow, title: string) => {
    for (const file of store.files.in(pr.id)) store.files.delete(file.id);
    pr.title = title;
    if (pr.status === 'draft') pr.status = 'open';
    pr.draft = false;
    pr.mergeable = true;
    if (
      pr.author_id !== people.user.id &&
      !pr.reviewers.some((r) => r.user_id === people.user.id)
    ) {
      pr.reviewers.unshift({
        user_id: people.user.id,
        state: 'pending',
        requested_at: pr.created_at,
        responded_at: null,
      });
    }
  };
  setUp(big, 'Regenerate payment fixtures for the 2025 tariff tables');
  const taken = new Set<string>();
  store.files.insert(fileRow(rng, big.id, 'fixtures', 'modified', taken, 15_000));
  for (let i = 0; i < 120; i++) {
    store.files.insert(fileRow(rng, big.id, rng.pick(samples), 'modified', taken, 0));
  }
  setUp(huge, 'Snapshot every currency pair in the rate fixtures');
  store.files.insert(fileRow(rng, huge.id, 'fixtures', 'modified', new Set(), 24_000));
}
