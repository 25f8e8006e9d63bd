import { hasPermission } from '../auth/permissions';
import type { Rng } from '../data/prng';
import type { NotificationKind, ReviewState } from '@vantor/contract';
import type { ActivityRow } from '../data/rows';
import type { Store } from '../data/store';
import { pullRequestActivityText, type PullRequestHappening } from '../domain/activity-text';
import type { Catalog } from './catalog';
import type { People } from './people';
import { HOUR, type SeedClock } from './seed-clock';
import { ISSUE_BODIES, ISSUE_COMMENTS, ISSUE_TITLES } from './vocabulary';

export function seedFeed(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  people: People,
  catalog: Catalog,
): void {
  seedIssues(store, rng.fork('issues'), clock, people, catalog);
  seedActivity(store, rng.fork('activity'), catalog);
  seedNotifications(store, rng.fork('notifications'), clock, people);
  seedAudit(store, rng.fork('audit'), clock, people);
}

function seedIssues(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  people: People,
  catalog: Catalog,
): void {
  for (const repository of catalog.repositories) {
    const members = people.membersOf(repository.organizationId).map((member) => member.user);
    const workers = people
      .membersOf(repository.organizationId)
      .filter((member) => hasPermission(member.role, 'repository.write'))
      .map((member) => member.user);
    for (let number = 1; number <= repository.spec.issues; number++) {
      const created = clock.daysAgo(
        Math.pow(1 - number / repository.spec.issues, 1.3) * 180 + rng.next(),
      );
      const issue = store.issues.insert({
        id: rng.uuid(),
        number,
        repository_id: repository.row.id,
        title: rng.pick(ISSUE_TITLES),
        body: rng.pick(ISSUE_BODIES),
        state: rng.chance(0.6) ? 'open' : 'closed',
        label_ids: rng.sample(repository.labels, rng.int(0, 2)).map((label) => label.id),
        assignee_ids: rng
          .sample(
            workers,
            rng.weighted([
              [0, 3],
              [1, 5],
              [2, 2],
            ]),
          )
          .map((user) => user.id),
        author_id: rng.pick(members).id,
        created_at: created,
        updated_at: created,
      });
      const comments = rng.weighted([
        [0, 4],
        [1, 3],
        [2, 2],
        [5, 1],
      ]);
      for (let c = 0; c < comments; c++) {
        store.issueComments.insert({
          id: rng.uuid(),
          issue_id: issue.id,
          author_id: rng.pick(members).id,
          body: rng.pick(ISSUE_COMMENTS),
          created_at: clock.after(created, (c + 1) * rng.int(1, 30) * HOUR),
        });
      }
    }
  }
}

const REVIEW_ACTIVITY: Partial<
  Record<ReviewState, 'review_approved' | 'review_changes_requested' | 'review_commented'>
> = {
  approved: 'review_approved',
  changes_requested: 'review_changes_requested',
  commented: 'review_commented',
};

/** The feed of everything the seeded pull requests, branches and deployments went through. */
function seedActivity(store: Store, rng: Rng, catalog: Catalog): void {
  const entries: Omit<ActivityRow, 'id'>[] = [];
  for (const repository of catalog.repositories) {
    const base = { organization_id: repository.organizationId, project_id: repository.project.id };
    for (const pr of store.pullRequests.in(repository.row.id)) {
      const target = { target_type: 'pull_request', target_id: pr.id };
      const text = (happening: PullRequestHappening) =>
        pullRequestActivityText(happening, pr, repository.row.name);
      entries.push({
        ...base,
        ...target,
        ...text({ kind: 'pr_opened' }),
        actor_id: pr.author_id,
        created_at: pr.created_at,
      });
      for (const reviewer of pr.reviewers) {
        const who = store.users.require(reviewer.user_id);
        entries.push({
          ...base,
          ...target,
          ...text({ kind: 'review_requested', reviewer: who.name.trim() || who.login }),
          actor_id: pr.author_id,
          created_at: reviewer.requested_at,
        });
        const kind = REVIEW_ACTIVITY[reviewer.state];
        if (kind && reviewer.responded_at) {
          entries.push({
            ...base,
            ...target,
            ...text({ kind }),
            actor_id: reviewer.user_id,
            created_at: reviewer.responded_at,
          });
        }
      }
      const checks = store.checks.in(pr.id);
      const lastCheck = checks
        .map((check) => check.completed_at ?? check.started_at)
        .sort()
        .pop();
      if (lastCheck) {
        const failed = checks.filter((check) => check.status === 'failure').length;
        entries.push({
          ...base,
          ...target,
          ...text(
            failed > 0
              ? { kind: 'ci_failed', failed, total: checks.length }
              : {
                  kind: 'ci_passed',
                  passed: checks.filter((check) => check.status === 'success').length,
                  total: checks.length,
                },
          ),
          actor_id: pr.author_id,
          created_at: lastCheck,
        });
      }
      if (pr.merged_at)
        entries.push({
          ...base,
          ...target,
          ...text({ kind: 'pr_merged' }),
          actor_id: pr.author_id,
          created_at: pr.merged_at,
        });
      if (pr.closed_at)
        entries.push({
          ...base,
          ...target,
          ...text({ kind: 'pr_closed' }),
          actor_id: pr.author_id,
          created_at: pr.closed_at,
        });
    }
    for (const branch of store.branches.in(repository.row.id)) {
      const head = branch.commit_ids[0] ? store.commits.get(branch.commit_ids[0]) : undefined;
      if (!head || branch.name === 'main') continue;
      const author = store.users.find((user) => user.login === head.author_login);
      entries.push({
        ...base,
        kind: 'commit_pushed',
        actor_id: author?.id ?? '',
        title: `Pushed to ${branch.name}`,
        subtitle: head.message.split('\n')[0] ?? null,
        target_type: 'repository',
        target_id: repository.row.id,
        created_at: head.authored_at,
      });
    }
  }
  for (const deployment of store.deployments.all()) {
    const project = store.projects.require(deployment.project_id);
    const base = {
      organization_id: project.organization_id,
      project_id: project.id,
      actor_id: deployment.triggered_by_id,
      target_type: 'deployment',
      target_id: deployment.id,
    };
    const subtitle = `${deployment.branch} @ ${deployment.short_sha}`;
    entries.push({
      ...base,
      kind: 'deployment_started',
      title: `Deploying to ${deployment.environment_name}`,
      subtitle,
      created_at: deployment.created_at,
    });
    if (deployment.status === 'active' && deployment.finished_at) {
      entries.push({
        ...base,
        kind: 'deployment_succeeded',
        title: `Deployed to ${deployment.environment_name}`,
        subtitle,
        created_at: deployment.finished_at,
      });
    }
    if (deployment.status === 'failed' && deployment.finished_at) {
      entries.push({
        ...base,
        kind: 'deployment_failed',
        title: `Deployment to ${deployment.environment_name} failed`,
        subtitle,
        created_at: deployment.finished_at,
      });
    }
  }
  for (const environment of store.environments.all()) {
    const project = store.projects.require(environment.project_id);
    const admin = store.memberships
      .in(project.organization_id)
      .find((m) => m.role === 'admin' || m.role === 'owner');
    if (!admin) continue;
    entries.push({
      organization_id: project.organization_id,
      project_id: project.id,
      kind: 'environment_updated',
      actor_id: admin.user_id,
      title: `Updated ${environment.name}`,
      subtitle: environment.auto_deploy ? 'Auto-deploy on' : 'Auto-deploy off',
      target_type: 'environment',
      target_id: environment.id,
      created_at: environment.updated_at,
    });
  }
  entries
    .filter((entry) => entry.actor_id !== '')
    .sort((a, b) => a.created_at.localeCompare(b.created_at))
    .forEach((entry) => store.activities.insert({ id: rng.uuid(), ...entry }));
}

/** What the signed-in account finds in its notifications panel on a first start. */
function seedNotifications(store: Store, rng: Rng, clock: SeedClock, people: People): void {
  const me = people.user.id;
  const notices: {
    kind: NotificationKind;
    title: string;
    body: string;
    link: string | null;
    at: string;
  }[] = [];
  for (const pr of store.pullRequests.all()) {
    const link = `/pull-requests/${pr.id}`;
    const mine = pr.reviewers.find((reviewer) => reviewer.user_id === me);
    if (mine && pr.commit_ids === null) {
      const author = store.users.require(pr.author_id);
      notices.push({
        kind: 'review_requested',
        title: `Review requested on #${pr.number}`,
        body: `${author.name.trim() || author.login} asked you to review “${pr.title}”.`,
        link,
        at: mine.requested_at,
      });
    }
    if (pr.author_id === me && Date.parse(pr.updated_at) > clock.now - 21 * 86_400_000) {
      for (const reviewer of pr.reviewers) {
        if (!reviewer.responded_at) continue;
        const who = store.users.require(reviewer.user_id);
        const name = who.name.trim() || who.login;
        if (reviewer.state === 'approved')
          notices.push({
            kind: 'review_approved',
            title: `${name} approved #${pr.number}`,
            body: pr.title,
            link,
            at: reviewer.responded_at,
          });
        if (reviewer.state === 'changes_requested')
          notices.push({
            kind: 'changes_requested',
            title: `${name} requested changes on #${pr.number}`,
            body: pr.title,
            link,
            at: reviewer.responded_at,
          });
      }
      if (store.checks.in(pr.id).some((check) => check.status === 'failure')) {
        notices.push({
          kind: 'ci_failed',
          title: `Checks failed on #${pr.number}`,
          body: pr.title,
          link,
          at: pr.updated_at,
        });
      }
    }
  }
  for (const deployment of store.deployments.filter((d) => d.triggered_by_id === me)) {
    const link = `/deployments/${deployment.id}`;
    if (deployment.status === 'failed')
      notices.push({
        kind: 'deployment_failed',
        title: `Deployment to ${deployment.environment_name} failed`,
        body: `${deployment.branch} @ ${deployment.short_sha}`,
        link,
        at: deployment.finished_at ?? deployment.created_at,
      });
    if (deployment.status === 'active')
      notices.push({
        kind: 'deployment_succeeded',
        title: `Deployed to ${deployment.environment_name}`,
        body: `${deployment.branch} @ ${deployment.short_sha}`,
        link,
        at: deployment.finished_at ?? deployment.created_at,
      });
  }
  notices.push(
    {
      kind: 'mention',
      title: 'Tobias Renn mentioned you',
      body: '@mquill can you double-check the refund rounding before we ship?',
      link: null,
      at: clock.hoursAgo(3),
    },
    {
      kind: 'comment',
      title: 'New comment on the incident review',
      body: 'Lucía Ferrer: the failover runbook is updated.',
      link: null,
      at: clock.hoursAgo(30),
    },
    {
      kind: 'branch_protection',
      title: 'main is now protected in orbisco',
      body: 'Merges need one approving review and passing checks.',
      link: null,
      at: clock.daysAgo(12),
    },
  );
  notices
    .sort((a, b) => a.at.localeCompare(b.at))
    .slice(-60)
    .forEach((notice) => {
      store.notifications.insert({
        id: rng.uuid(),
        user_id: me,
        kind: notice.kind,
        title: notice.title,
        body: notice.body,
        link: notice.link,
        // The last day's news is unread.
        read: Date.parse(notice.at) < clock.now - 86_400_000,
        created_at: notice.at,
      });
    });
  store.notifications.insert({
    id: rng.uuid(),
    user_id: people.viewer.id,
    kind: 'comment',
    title: 'Welcome to Brindlecove',
    body: 'You have read access to every project of the organization.',
    link: '/projects',
    read: false,
    created_at: clock.daysAgo(2),
  });
}

const AUDIT_ACTIONS: [action: string, resource: string][] = [
  ['auth.login', 'session'],
  ['auth.logout', 'session'],
  ['repository.create', 'repository'],
  ['repository.visibility_change', 'repository'],
  ['branch.delete', 'branch'],
  ['branch.protect', 'branch'],
  ['pull_request.merge', 'pull_request'],
  ['pull_request.close', 'pull_request'],
  ['deployment.create', 'deployment'],
  ['deployment.rollback', 'deployment'],
  ['deployment.cancel', 'deployment'],
  ['environment.update', 'environment'],
  ['environment.delete', 'environment'],
  ['secret.rotate', 'secret'],
  ['secret.revoke', 'secret'],
  ['organization.member.invite', 'member'],
  ['organization.member.role_change', 'member'],
];

const AGENTS = [
  'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Safari/537.36 Edg/130.0 VantorTarnhold/1.4',
  'Mozilla/5.0 (X11; Linux x86_64; rv:131.0) Gecko/20100101 Firefox/131.0',
  'vantor-cli/2.3.1 (linux; amd64)',
  'vantor-runner/1.9.0',
];

function seedAudit(store: Store, rng: Rng, clock: SeedClock, people: People): void {
  for (const organization of Object.values(people.organizations)) {
    const members = people.membersOf(organization.id).map((member) => member.user);
    const count = organization.slug === 'brindlecove-org' ? 180 : 40;
    const entries = Array.from({ length: count }, () => {
      const [action, resource] = rng.pick(AUDIT_ACTIONS);
      return {
        id: rng.uuid(),
        organization_id: organization.id,
        actor_login: rng.pick(members).login,
        action,
        resource_type: resource,
        resource_id: rng.uuid(),
        ip: `10.20.${rng.int(0, 40)}.${rng.int(2, 250)}`,
        user_agent: rng.pick(AGENTS),
        created_at: clock.ago(rng.next() * 60 * 86_400_000),
      };
    });
    entries
      .sort((a, b) => a.created_at.localeCompare(b.created_at))
      .forEach((entry) => store.audit.insert(entry));
  }
}
