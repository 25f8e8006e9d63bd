import { hasPermission } from '../auth/permissions';
import type { Rng } from '../data/prng';
import type {
  DeploymentStatus,
  DeploymentStrategy,
  EnvironmentKind,
  EnvironmentStatus,
  JsonValue,
  TargetKind,
} from '@vantor/contract';
import type { DeploymentStep, User } from '../data/records';
import type { BranchRow, DeploymentRow, EnvironmentRow, TargetRow } from '../data/rows';
import type { Store } from '../data/store';
import {
  failingStepIndex,
  PIPELINE,
  QUEUE_SECONDS,
  type PipelineContext,
} from '../domain/pipeline';
import type { Catalog } from './catalog';
import type { People } from './people';
import { DAY, type SeedClock } from './seed-clock';

interface EnvironmentSpec {
  name: string;
  slug: string;
  kind: EnvironmentKind;
  branch: string;
  target: string;
  url: string | null;
  autoDeploy: boolean;
  protected: boolean;
  runs: number;
  status?: EnvironmentStatus;
}

const TARGETS: Record<TargetKind, (project: string) => JsonValue> = {
  docker: (p) => ({
    registry: 'registry.brindlecove.dev',
    image: `brindlecove/${p}`,
    tag: '{{commit_sha}}',
    ports: '80:8080',
    host: `docker-1.${p}.internal`,
    replicas: '2',
  }),
  docker_compose: (p) => ({
    host: `staging-1.${p}.internal`,
    compose_file: 'deploy/docker-compose.yml',
    project_name: p,
    services: 'api, worker',
  }),
  ssh: (p) => ({
    host: `bastion.${p}.internal`,
    port: '22',
    user: 'deploy',
    key_path: '~/.ssh/vantor_deploy_ed25519',
    command: `sudo systemctl restart ${p}`,
  }),
  kubernetes: (p) => ({
    context: 'vantor-prod',
    namespace: p,
    deployment: `${p}-api`,
    container: 'api',
  }),
  custom_webhook: (p) => ({
    endpoint: `https://hooks.brindlecove.dev/${p}/deploy`,
    registry: 'registry.brindlecove.dev',
    image: `brindlecove/${p}`,
  }),
  vantor_agent: (p) => ({
    agent_url: `https://edge-1.${p}.internal:9443`,
    service: `${p}.service`,
  }),
};

const ORBISCO_TARGETS: [string, TargetKind, DeploymentStrategy][] = [
  ['prod-k8s', 'kubernetes', 'rolling'],
  ['staging-compose', 'docker_compose', 'recreate'],
  ['preview-docker', 'docker', 'blue_green'],
  ['release-webhook', 'custom_webhook', 'canary'],
  ['edge-agent', 'vantor_agent', 'rolling'],
  ['bastion-ssh', 'ssh', 'recreate'],
];

const OTHER_TARGETS: [string, TargetKind, DeploymentStrategy][] = [
  ['prod-k8s', 'kubernetes', 'canary'],
  ['staging-docker', 'docker', 'rolling'],
];

function environmentsOf(
  slug: string,
  previews: { branch: string; number: number }[],
): EnvironmentSpec[] {
  const host = `${slug}.brindlecove.dev`;
  if (slug !== 'orbisco') {
    return [
      {
        name: 'Production',
        slug: 'production',
        kind: 'production',
        branch: 'main',
        target: 'prod-k8s',
        url: `https://${host}`,
        autoDeploy: false,
        protected: true,
        runs: 8,
      },
      {
        name: 'Staging',
        slug: 'staging',
        kind: 'staging',
        branch: 'main',
        target: 'staging-docker',
        url: `https://staging.${host}`,
        autoDeploy: true,
        protected: false,
        runs: 14,
      },
    ];
  }
  return [
    {
      name: 'Production',
      slug: 'production',
      kind: 'production',
      branch: 'main',
      target: 'prod-k8s',
      url: `https://${host}`,
      autoDeploy: false,
      protected: true,
      runs: 14,
    },
    {
      name: 'Staging',
      slug: 'staging',
      kind: 'staging',
      branch: 'main',
      target: 'staging-compose',
      url: `https://staging.${host}`,
      autoDeploy: true,
      protected: false,
      runs: 26,
    },
    {
      name: 'Development',
      slug: 'development',
      kind: 'development',
      branch: 'develop',
      target: 'preview-docker',
      url: `https://dev.${host}`,
      autoDeploy: true,
      protected: false,
      runs: 20,
    },
    {
      name: 'qa',
      slug: 'qa',
      kind: 'development',
      branch: 'develop',
      target: 'bastion-ssh',
      url: null,
      autoDeploy: false,
      protected: false,
      runs: 4,
      status: 'sleeping',
    },
    {
      name: 'perf-lab',
      slug: 'perf-lab',
      kind: 'development',
      branch: 'main',
      target: 'edge-agent',
      url: null,
      autoDeploy: false,
      protected: false,
      runs: 2,
      status: 'destroyed',
    },
    ...previews.map((preview): EnvironmentSpec => ({
      name: `preview-${preview.number}`,
      slug: `pr-${preview.number}`,
      kind: 'preview',
      branch: preview.branch,
      target: 'preview-docker',
      url: `https://pr-${preview.number}.preview.brindlecove.dev`,
      autoDeploy: true,
      protected: false,
      runs: 3,
    })),
  ];
}

export function seedDelivery(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  people: People,
  catalog: Catalog,
): void {
  for (const project of catalog.projects) {
    const repository = catalog.repositories.find((r) => r.project.id === project.id);
    if (!repository) continue;
    const deployers = people
      .membersOf(project.organization_id)
      .filter((member) => hasPermission(member.role, 'deployment.create'))
      .map((member) => member.user);
    const targets = new Map<string, TargetRow>();
    for (const [name, kind, strategy] of project.slug === 'orbisco'
      ? ORBISCO_TARGETS
      : OTHER_TARGETS) {
      targets.set(
        name,
        store.targets.insert({
          id: rng.uuid(),
          project_id: project.id,
          name,
          kind,
          config: TARGETS[kind](project.slug),
          strategy,
          created_at: clock.daysAgo(rng.int(100, 200)),
        }),
      );
    }
    const previews = store.pullRequests
      .in(repository.row.id)
      .filter((pr) => pr.commit_ids === null && pr.status !== 'draft')
      .slice(-3)
      .map((pr) => ({ branch: pr.source_branch, number: pr.number }));
    for (const spec of environmentsOf(project.slug, previews)) {
      const target = targets.get(spec.target);
      const environment = store.environments.insert({
        id: rng.uuid(),
        project_id: project.id,
        name: spec.name,
        slug: spec.slug,
        kind: spec.kind,
        status: spec.status ?? 'active',
        branch: spec.branch,
        commit_sha: null,
        url: spec.url,
        deployment_target_id: target?.id ?? null,
        auto_deploy: spec.autoDeploy,
        protected: spec.protected,
        last_deployed_at: null,
        created_at: clock.daysAgo(rng.int(40, 120)),
        updated_at: clock.daysAgo(rng.int(0, 30)),
      });
      const branch = store.branches.in(repository.row.id).find((b) => b.name === spec.branch);
      if (!branch) continue;
      seedRuns(
        store,
        rng,
        clock,
        environment,
        branch,
        target?.strategy ?? 'rolling',
        spec,
        deployers,
        people.bot,
      );
    }
  }
}

function seedRuns(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  environment: EnvironmentRow,
  branch: BranchRow,
  strategy: DeploymentStrategy,
  spec: EnvironmentSpec,
  deployers: User[],
  bot: User,
): void {
  let lastGood: DeploymentRow | undefined;
  let rolledBack: DeploymentRow | undefined;
  for (let run = 0; run < spec.runs; run++) {
    // Runs spread over the last 30 days, the newest a few hours old.
    const created = clock.ago(
      ((spec.runs - run) / spec.runs) * 30 * DAY - rng.int(0, 8) * 3_600_000,
    );
    // A run that was rolled back is followed by the run that restored the last good commit.
    const restoring = rolledBack ? lastGood : undefined;
    const commit = restoring
      ? store.commits.in(branch.repository_id).find((c) => c.sha === restoring.commit_sha)
      : branch.commit_ids
          .map((id) => store.commits.get(id))
          .find((c) => c && c.authored_at <= created);
    if (!commit) continue;
    const status: DeploymentStatus = restoring
      ? 'active'
      : rng.weighted<DeploymentStatus>([
          ['active', 80],
          ['failed', 10],
          ['cancelled', 4],
          ['rolled_back', 4],
        ]);
    const deployment = seedDeployment(store, rng, environment, {
      created,
      repositoryId: branch.repository_id,
      commitSha: commit.sha,
      message: commit.message.split('\n')[0] ?? '',
      status,
      strategy,
      previous: rolledBack?.commit_sha ?? lastGood?.commit_sha ?? null,
      by: spec.autoDeploy && rng.chance(0.6) ? bot : rng.pick(deployers),
      pullRequestNumber: pullRequestNumberOf(store, environment, branch, commit.sha, spec),
    });
    rolledBack = status === 'rolled_back' ? deployment : undefined;
    if (status === 'active') {
      lastGood = deployment;
      environment.commit_sha = deployment.commit_sha;
      environment.last_deployed_at = deployment.finished_at;
    }
    if (!spec.status && status !== 'cancelled') {
      environment.status = status === 'failed' ? 'failed' : 'active';
    }
  }
}

function pullRequestNumberOf(
  store: Store,
  environment: EnvironmentRow,
  branch: BranchRow,
  sha: string,
  spec: EnvironmentSpec,
): number | null {
  const pr = store.pullRequests
    .in(branch.repository_id)
    .find(
      (candidate) =>
        candidate.merge_commit_sha === sha ||
        (spec.kind === 'preview' && candidate.source_branch === environment.branch),
    );
  return pr?.number ?? null;
}

interface RunInput {
  created: string;
  repositoryId: string;
  commitSha: string;
  message: string;
  status: DeploymentStatus;
  strategy: DeploymentStrategy;
  previous: string | null;
  by: User;
  pullRequestNumber: number | null;
}

function seedDeployment(
  store: Store,
  rng: Rng,
  environment: EnvironmentRow,
  input: RunInput,
): DeploymentRow {
  const id = rng.uuid();
  const failedAt =
    input.status === 'failed'
      ? failingStepIndex(rng.next())
      : input.status === 'cancelled'
        ? 3
        : -1;
  const digest = `sha256:${rng.hex(64)}`;
  const context: PipelineContext = {
    environment: environment.name,
    branch: environment.branch,
    shortSha: input.commitSha.slice(0, 7),
    image: `registry.brindlecove.dev/${environment.slug}:${input.commitSha.slice(0, 12)}`,
    url: environment.url,
    strategy: input.strategy,
    digest,
  };
  const workerId = `wkr-${rng.hex(4)}`;
  let clockMs = Date.parse(input.created) + QUEUE_SECONDS * 1000;
  const startedAt = new Date(clockMs).toISOString();
  const steps: DeploymentStep[] = [];
  PIPELINE.forEach((step, index) => {
    if (failedAt >= 0 && index > failedAt) {
      steps.push({
        name: step.name,
        status: 'skipped',
        duration_ms: null,
        started_at: null,
        exit_code: null,
      });
      return;
    }
    const duration = Math.round(step.seconds * 1000 * (0.7 + rng.next() * 0.8));
    const failed = index === failedAt;
    const lines =
      failed && input.status === 'failed'
        ? [...step.log(context).slice(0, 2), ...step.failure]
        : step.log(context);
    if (failed && input.status === 'cancelled')
      lines.push(['warn', `Cancelled by ${input.by.login}`]);
    lines.forEach(([level, message], n) => {
      store.logLines.insert({
        id: rng.uuid(),
        deployment_id: id,
        timestamp: new Date(clockMs + Math.round((duration * n) / lines.length)).toISOString(),
        level,
        message,
        step: step.name,
        worker_id: workerId,
      });
    });
    steps.push({
      name: step.name,
      status: failed ? 'failure' : 'success',
      duration_ms: duration,
      started_at: new Date(clockMs).toISOString(),
      exit_code: failed ? (input.status === 'cancelled' ? 130 : 1) : 0,
    });
    clockMs += duration;
  });
  const finishedAt = new Date(clockMs).toISOString();
  return store.deployments.insert({
    id,
    project_id: environment.project_id,
    environment_id: environment.id,
    environment_name: environment.name,
    repository_id: input.repositoryId,
    branch: environment.branch,
    commit_sha: input.commitSha,
    short_sha: input.commitSha.slice(0, 7),
    commit_message: input.message,
    pull_request_number: input.pullRequestNumber,
    status: input.status,
    triggered_by_id: input.by.id,
    strategy: input.strategy,
    url: environment.url,
    previous_commit_sha: input.previous,
    image_digest: failedAt === 1 ? null : digest,
    duration_ms: clockMs - Date.parse(startedAt),
    steps,
    created_at: input.created,
    started_at: startedAt,
    finished_at: finishedAt,
  });
}
