import { hasPermission } from '../auth/permissions';
import type { Rng } from '../data/prng';
import type { PullRequestStatus, ReviewState } from '@vantor/contract';
import type { User } from '../data/records';
import type { CommitRow, PullRequestRow, ReviewerRow } from '../data/rows';
import type { Store } from '../data/store';
import type { Catalog, SeededRepository } from './catalog';
import { commitAt, linkHistory, makeCommit } from './commits';
import type { People } from './people';
import { seedPerformanceFiles, seedReviewMaterial } from './review-material';
import { DAY, HOUR, type SeedClock } from './seed-clock';
import { CHANGE_SUBJECTS, CHANGE_VERBS, DESCRIPTIONS, slugify } from './vocabulary';

const OPEN_STATES: PullRequestStatus[] = ['draft', 'open', 'approved', 'changes_requested'];

interface Draft {
  row: PullRequestRow;
  /** Ages are kept to place the review material in time. */
  ageDays: number;
  own: CommitRow[];
  keepBranch: boolean;
}

export function seedPullRequests(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  people: People,
  catalog: Catalog,
): void {
  for (const repository of catalog.repositories) {
    seedRepository(store, rng.fork(repository.row.name), clock, people, repository);
  }
}

function seedRepository(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  people: People,
  repository: SeededRepository,
): void {
  const members = people.membersOf(repository.organizationId);
  const authors = members
    .filter((m) => hasPermission(m.role, 'pull_request.create'))
    .map((m) => m.user);
  const reviewers = members
    .filter((m) => hasPermission(m.role, 'pull_request.review'))
    .map((m) => m.user);
  const me = members.find((m) => m.user.id === people.user.id)?.user;
  const repoId = repository.row.id;

  const drafts: Draft[] = [];
  const squashes: CommitRow[] = [];
  for (let number = 1; number <= repository.spec.pullRequests; number++) {
    const newness = number / repository.spec.pullRequests;
    const ageDays = Math.pow(1 - newness, 1.4) * 200 + rng.next() * 0.8;
    const status = pickStatus(rng, ageDays);
    const author = me && rng.chance(0.18) ? me : rng.pick(authors);
    const [verb, prefix] = rng.pick(CHANGE_VERBS);
    const subject = rng.pick(CHANGE_SUBJECTS);
    const title = `${verb} ${subject}`;
    const created = clock.daysAgo(ageDays);
    const finished = clock.after(created, rng.int(2, 140) * HOUR);
    const updated = OPEN_STATES.includes(status)
      ? clock.after(created, rng.next() * ageDays * DAY)
      : finished;
    const own = Array.from({ length: rng.int(1, 6) }, (_, index) =>
      makeCommit(rng, repoId, author, clock.after(created, (index - 1) * rng.int(1, 20) * HOUR)),
    );
    const row: PullRequestRow = {
      id: rng.uuid(),
      number,
      repository_id: repoId,
      project_id: repository.project.id,
      author_id: author.id,
      source_branch: `${prefix}/${slugify(subject)}-${number}`,
      target_branch: 'main',
      title,
      description: rng.pick(DESCRIPTIONS),
      status,
      draft: status === 'draft' || (status === 'open' && rng.chance(0.05)),
      mergeable: OPEN_STATES.includes(status)
        ? rng.weighted<boolean | null>([
            [true, 85],
            [false, 8],
            [null, 7],
          ])
        : null,
      merge_commit_sha: null,
      label_ids: rng
        .sample(
          repository.labels,
          rng.weighted([
            [0, 3],
            [1, 4],
            [2, 2],
            [3, 1],
          ]),
        )
        .map((label) => label.id),
      milestone: rng.chance(0.4) ? rng.pick(repository.milestones) : null,
      reviewers: pickReviewers(rng, clock, status, author, reviewers, me, created, ageDays),
      commit_ids: null,
      created_at: created,
      updated_at: updated,
      merged_at: status === 'merged' ? finished : null,
      closed_at: status === 'closed' ? finished : null,
    };
    if (status === 'merged') {
      const squash = makeCommit(rng, repoId, author, finished, `${title} (#${number})`);
      squashes.push(squash);
      row.merge_commit_sha = squash.sha;
    }
    drafts.push({ row, ageDays, own, keepBranch: status === 'closed' && rng.chance(0.5) });
  }

  const history = buildHistory(
    store,
    rng,
    clock,
    repository,
    members.map((m) => m.user),
    squashes,
  );
  for (const draft of drafts) {
    const ownOrdered = linkHistory(draft.own);
    const first = ownOrdered[0];
    const base = commitAt(history, draft.row.created_at);
    if (first && base) first.parents = [base.sha];
    for (const commit of ownOrdered) store.commits.insert(commit);
    const ownIds = ownOrdered.map((commit) => commit.id).reverse();
    const open = OPEN_STATES.includes(draft.row.status);
    if (!open) draft.row.commit_ids = ownIds;
    if (open || draft.keepBranch) {
      store.branches.insert({
        id: rng.uuid(),
        repository_id: repoId,
        name: draft.row.source_branch,
        protected: false,
        commit_ids: [...ownIds, ...idsUpTo(history, draft.row.created_at)],
      });
    }
    store.pullRequests.insert(draft.row);
  }
  for (const draft of drafts)
    seedReviewMaterial(store, rng, clock, repository, draft.row, draft.ageDays);
  if (repository.spec.name === 'orbisco')
    seedPerformanceFiles(
      store,
      rng,
      people,
      drafts.map((d) => d.row),
    );
}

function pickStatus(rng: Rng, ageDays: number): PullRequestStatus {
  if (ageDays < 21) {
    return rng.weighted<PullRequestStatus>([
      ['open', 40],
      ['draft', 10],
      ['approved', 15],
      ['changes_requested', 10],
      ['merged', 20],
      ['closed', 5],
    ]);
  }
  return rng.weighted<PullRequestStatus>([
    ['merged', 82],
    ['closed', 14],
    ['open', 4],
  ]);
}

/** Review requests whose states agree with the pull request's status. */
function pickReviewers(
  rng: Rng,
  clock: SeedClock,
  status: PullRequestStatus,
  author: User,
  candidates: User[],
  me: User | undefined,
  created: string,
  ageDays: number,
): ReviewerRow[] {
  const others = candidates.filter((user) => user.id !== author.id);
  const chosen = rng.sample(others, status === 'closed' ? rng.int(0, 2) : rng.int(1, 3));
  if (me && me.id !== author.id && !chosen.includes(me) && ageDays < 21 && rng.chance(0.45)) {
    chosen.unshift(me);
  }
  const states: ReviewState[] = chosen.map((): ReviewState => {
    switch (status) {
      case 'merged':
        return rng.weighted<ReviewState>([
          ['approved', 8],
          ['commented', 2],
          ['dismissed', 1],
        ]);
      case 'approved':
        return rng.weighted<ReviewState>([
          ['approved', 5],
          ['commented', 2],
          ['pending', 2],
        ]);
      case 'changes_requested':
        return rng.weighted<ReviewState>([
          ['changes_requested', 3],
          ['commented', 2],
          ['pending', 2],
        ]);
      case 'closed':
        return rng.pick<ReviewState>(['commented', 'changes_requested', 'pending', 'dismissed']);
      default:
        return rng.weighted<ReviewState>([
          ['pending', 6],
          ['commented', 2],
        ]);
    }
  });
  // Make the status hold: an approved one has an approval, a blocked one a change request.
  if (status === 'approved' && !states.includes('approved')) states[0] = 'approved';
  if (status === 'merged' && !states.includes('approved')) states[0] = 'approved';
  if (status === 'changes_requested' && !states.includes('changes_requested')) {
    states[0] = 'changes_requested';
  }
  return chosen.map((user, index) => {
    const requested = clock.after(created, rng.int(0, 6) * HOUR);
    const state = states[index] ?? 'pending';
    return {
      user_id: user.id,
      state,
      requested_at: requested,
      responded_at:
        state === 'pending' ? null : clock.after(requested, rng.int(1, 72) * HOUR * 0.5),
    };
  });
}

/** The default branch (with any pushes made straight to it), develop and a release branch. */
function buildHistory(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  repository: SeededRepository,
  committers: User[],
  squashes: CommitRow[],
): CommitRow[] {
  const repoId = repository.row.id;
  const direct = Array.from({ length: repository.spec.directCommits }, () =>
    makeCommit(rng, repoId, rng.pick(committers), clock.daysAgo(rng.next() * 210)),
  );
  const history = linkHistory([...direct, ...squashes]);
  for (const commit of history) store.commits.insert(commit);
  const mainIds = history.map((commit) => commit.id).reverse();
  store.branches.insert({
    id: rng.uuid(),
    repository_id: repoId,
    name: 'main',
    protected: true,
    commit_ids: mainIds,
  });

  const developBase = history[history.length - 4];
  const developOwn = linkHistory(
    [1, 2].map((day) => makeCommit(rng, repoId, rng.pick(committers), clock.hoursAgo(day * 5))),
  );
  const firstDevelop = developOwn[0];
  if (firstDevelop && developBase) firstDevelop.parents = [developBase.sha];
  for (const commit of developOwn) store.commits.insert(commit);
  store.branches.insert({
    id: rng.uuid(),
    repository_id: repoId,
    name: 'develop',
    protected: false,
    commit_ids: [...developOwn.map((commit) => commit.id).reverse(), ...mainIds.slice(3)],
  });
  if (repository.spec.name === 'orbisco') {
    store.branches.insert({
      id: rng.uuid(),
      repository_id: repoId,
      name: 'release/2024.11',
      protected: true,
      commit_ids: mainIds.slice(8),
    });
  }
  return history;
}

function idsUpTo(history: CommitRow[], time: string): string[] {
  return history
    .filter((commit) => commit.authored_at <= time)
    .map((commit) => commit.id)
    .reverse();
}
