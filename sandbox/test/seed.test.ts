import { describe, expect, it } from 'vitest';
import { hasPermission } from '../src/auth/permissions';
import { Store } from '../src/data/store';
import { buildFileDiff } from '../src/diff/diff-generator';
import { seedWorld } from '../src/seed';
import { DEFAULT_ACCOUNTS } from '../src/settings';

const NOW = new Date('2025-06-01T12:00:00Z');

function world(seed = 'brindlecove'): Store {
  const store = new Store();
  seedWorld(store, seed, NOW, DEFAULT_ACCOUNTS);
  return store;
}

const store = world();

describe('the seeded world', () => {
  it('is the same for the same seed and different for another', () => {
    expect(JSON.stringify(world().snapshot())).toBe(JSON.stringify(store.snapshot()));
    expect(world('elsewhere').projects.all()[0]?.id).not.toBe(store.projects.all()[0]?.id);
  });

  it('holds the preferred first-start organization, project and repository', () => {
    const organization = store.organizations.find(
      (candidate) => candidate.slug === 'brindlecove-org',
    );
    expect(organization?.name).toBe('Brindlecove');
    const project = store.projects
      .in(organization?.id ?? '')
      .find((candidate) => candidate.slug === 'orbisco');
    expect(
      store.repositories.in(project?.id ?? '').some((repository) => repository.name === 'orbisco'),
    ).toBe(true);
    expect(store.organizations.size).toBeGreaterThan(1);
  });

  it('covers every role, environment kind, target kind and pull request status', () => {
    expect(new Set(store.memberships.all().map((m) => m.role))).toEqual(
      new Set(['owner', 'admin', 'maintainer', 'developer', 'reviewer', 'viewer']),
    );
    expect(new Set(store.environments.all().map((e) => e.kind))).toEqual(
      new Set(['production', 'staging', 'development', 'preview']),
    );
    expect(new Set(store.targets.all().map((t) => t.kind)).size).toBe(6);
    expect(new Set(store.pullRequests.all().map((pr) => pr.status)).size).toBe(6);
    expect(store.pullRequests.size).toBeGreaterThan(300);
  });

  it('links every record to records that exist', () => {
    for (const pr of store.pullRequests.all()) {
      expect(store.repositories.get(pr.repository_id)?.project_id).toBe(pr.project_id);
      expect(store.users.get(pr.author_id)).toBeDefined();
      for (const id of pr.commit_ids ?? []) expect(store.commits.get(id)).toBeDefined();
    }
    for (const deployment of store.deployments.all()) {
      expect(store.environments.get(deployment.environment_id)?.project_id).toBe(
        deployment.project_id,
      );
      expect(
        store.commits
          .in(deployment.repository_id)
          .some((commit) => commit.sha === deployment.commit_sha),
      ).toBe(true);
    }
  });

  it('anchors line comments to lines that are in the diff of their file', () => {
    for (const thread of store.threads.all().slice(0, 80)) {
      const file = store.files
        .in(thread.pull_request_id)
        .find((candidate) => candidate.path === thread.path);
      expect(file, thread.path).toBeDefined();
      const lines = buildFileDiff(file!).hunks.flatMap((hunk) => hunk.lines);
      const numbers = lines.map((line) =>
        thread.side === 'right' ? line.new_number : line.old_number,
      );
      expect(numbers).toContain(thread.line);
    }
  });

  it('gives requested reviewers permission to review and never the author', () => {
    for (const pr of store.pullRequests.all()) {
      const organizationId = store.projects.require(pr.project_id).organization_id;
      for (const reviewer of pr.reviewers) {
        expect(reviewer.user_id).not.toBe(pr.author_id);
        const role = store.memberships
          .in(organizationId)
          .find((m) => m.user_id === reviewer.user_id)?.role;
        expect(role && hasPermission(role, 'pull_request.review')).toBe(true);
      }
    }
  });

  it('has a pull request with a diff of more than ten thousand lines for performance work', () => {
    const big = store.pullRequests.find(
      (pr) => pr.title === 'Regenerate payment fixtures for the 2025 tariff tables',
    );
    const files = store.files.in(big?.id ?? '');
    expect(files.length).toBeGreaterThan(100);
    const largest = files.reduce((a, b) =>
      b.additions + b.deletions > a.additions + a.deletions ? b : a,
    );
    const lines = buildFileDiff(largest).hunks.reduce((sum, hunk) => sum + hunk.lines.length, 0);
    expect(lines).toBeGreaterThan(10_000);
  });

  it('leaves the main account something to review and something live to watch', () => {
    const me = store.users.find((user) => user.email === DEFAULT_ACCOUNTS.user.email);
    const waiting = store.pullRequests.filter(
      (pr) =>
        pr.commit_ids === null &&
        pr.reviewers.some((r) => r.user_id === me?.id && r.state === 'pending'),
    );
    expect(waiting.length).toBeGreaterThan(3);
    expect(store.notifications.in(me?.id ?? '').some((n) => !n.read)).toBe(true);
  });
});
