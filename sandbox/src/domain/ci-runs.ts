import { randomUUID } from 'node:crypto';
import { pullRequestOf, rollupChecks } from '../data/present';
import type { CheckRow, PullRequestRow } from '../data/rows';
import { pullRequestActivityText } from './activity-text';
import { pullRequestTopics } from './event-topics';
import type { Platform } from './platform';

const DEFAULT_CHECKS = ['build', 'lint', 'test'];

/**
 * Simulated CI: a run queues the repository's checks, starts them, and finishes each after a
 * while with success or (at the failure rate) failure. Events go out as a real CI would send them.
 */
export class CiRuns {
  /** The current ticket of each check; a timer whose ticket is stale does nothing. */
  private readonly tickets = new Map<string, number>();
  private nextTicket = 1;

  constructor(private readonly platform: Platform) {}

  /** Forgets every run in flight (their timers are cancelled by the scheduler). */
  clear(): void {
    this.tickets.clear();
  }

  /** Replaces the pull request's checks with a fresh run of the repository's checks. */
  start(pr: PullRequestRow): CheckRow[] {
    const { store } = this.platform;
    for (const check of store.checks.in(pr.id)) store.checks.delete(check.id);
    const now = this.platform.now().toISOString();
    const checks = this.checkNamesOf(pr.repository_id).map((name) => {
      const id = randomUUID();
      return store.checks.insert({
        id,
        pull_request_id: pr.id,
        name,
        status: 'queued',
        conclusion: null,
        duration_ms: null,
        details_url: `https://ci.brindlecove.dev/runs/${id}`,
        started_at: now,
        completed_at: null,
      });
    });
    for (const check of checks) this.schedule(check);
    this.announceStart(pr, checks);
    return checks;
  }

  /** Runs one check again. */
  rerun(pr: PullRequestRow, check: CheckRow): void {
    check.status = 'queued';
    check.conclusion = null;
    check.duration_ms = null;
    check.completed_at = null;
    check.started_at = this.platform.now().toISOString();
    this.schedule(check);
    this.announceStart(pr, [check]);
  }

  private checkNamesOf(repositoryId: string): string[] {
    const names = new Set<string>();
    for (const pr of this.platform.store.pullRequests.in(repositoryId)) {
      for (const check of this.platform.store.checks.in(pr.id)) names.add(check.name);
      if (names.size > 0) break;
    }
    return names.size > 0 ? [...names] : DEFAULT_CHECKS;
  }

  private announceStart(pr: PullRequestRow, checks: CheckRow[]): void {
    const { store, events, feed } = this.platform;
    const project = store.projects.require(pr.project_id);
    events.publish({
      event: 'ci.started',
      payload: { pull_request_id: pr.id, checks: checks.map((check) => ({ ...check })) },
      ts: this.platform.now().toISOString(),
      topics: pullRequestTopics(store, pr),
    });
    feed.activity({
      organizationId: project.organization_id,
      projectId: pr.project_id,
      ...pullRequestActivityText(
        { kind: 'ci_started', queued: checks.length },
        pr,
        store.repositories.require(pr.repository_id).name,
      ),
      actorId: this.ciUserId(pr),
      targetType: 'pull_request',
      targetId: pr.id,
    });
  }

  private schedule(check: CheckRow): void {
    const ticket = this.nextTicket++;
    this.tickets.set(check.id, ticket);
    const current = () =>
      this.tickets.get(check.id) === ticket && this.platform.store.checks.get(check.id) === check;
    const { scheduler } = this.platform;
    scheduler.after(1 + this.platform.outcomes.next() * 2, () => {
      if (!current()) return;
      check.status = 'in_progress';
      check.started_at = this.platform.now().toISOString();
      scheduler.after(6 + this.platform.outcomes.next() * 18, () => {
        if (!current()) return;
        this.finish(check);
      });
    });
  }

  private finish(check: CheckRow): void {
    const { store } = this.platform;
    const failed = this.platform.failsThisTime();
    const now = this.platform.now();
    check.status = failed ? 'failure' : 'success';
    check.conclusion = failed ? 'Exited with code 1' : 'All checks passed';
    check.completed_at = now.toISOString();
    check.duration_ms = now.getTime() - Date.parse(check.started_at);
    const pr = store.pullRequests.get(check.pull_request_id);
    if (!pr) return;
    const checks = store.checks.in(pr.id);
    if (checks.some((other) => other.status === 'queued' || other.status === 'in_progress')) return;
    this.complete(pr, checks);
  }

  private complete(pr: PullRequestRow, checks: CheckRow[]): void {
    const { store, events, feed } = this.platform;
    const summary = rollupChecks(checks);
    const ts = this.platform.now().toISOString();
    // The platform works out mergeability alongside the first run; conflicts come at the failure rate.
    if (pr.mergeable === null) pr.mergeable = !this.platform.failsThisTime();
    pr.updated_at = ts;
    const topics = pullRequestTopics(store, pr);
    events.publish({
      event: 'ci.completed',
      payload: {
        pull_request_id: pr.id,
        status: summary.status,
        checks: checks.map((check) => ({ ...check })),
      },
      ts,
      topics,
    });
    events.publish({
      event: 'pull_request.updated',
      payload: pullRequestOf(store, pr),
      ts,
      topics,
    });
    const project = store.projects.require(pr.project_id);
    const failed = summary.status === 'failure';
    feed.activity({
      organizationId: project.organization_id,
      projectId: pr.project_id,
      ...pullRequestActivityText(
        failed
          ? { kind: 'ci_failed', failed: summary.failure, total: summary.total }
          : { kind: 'ci_passed', passed: summary.success, total: summary.total },
        pr,
        store.repositories.require(pr.repository_id).name,
      ),
      actorId: this.ciUserId(pr),
      targetType: 'pull_request',
      targetId: pr.id,
    });
    if (failed) {
      feed.notify(pr.author_id, null, {
        kind: 'ci_failed',
        title: `Checks failed on #${pr.number}`,
        body: `${summary.failure} of ${summary.total} checks failed on ${pr.source_branch}.`,
        link: `/pull-requests/${pr.id}?tab=checks`,
      });
    }
  }

  /** CI runs are attributed to the automation account when it exists. */
  private ciUserId(pr: PullRequestRow): string {
    return this.platform.store.users.find((user) => user.login === 'vantor-ci')?.id ?? pr.author_id;
  }
}
