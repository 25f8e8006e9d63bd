import { randomBytes, randomUUID } from 'node:crypto';
import { branchNamed, deploymentOf, displayName, isDeploymentActive } from '../data/present';
import type { DeploymentStatus, EnvironmentStatus, LogLevel } from '@vantor/contract';
import type { DeploymentProgress } from '../data/records';
import type { DeploymentRow, EnvironmentRow, RepositoryRow } from '../data/rows';
import { ApiFailure } from '../http/api-failure';
import { deploymentTopics } from './event-topics';
import type { Actor } from './feed';
import {
  failingStepIndex,
  PIPELINE,
  QUEUE_SECONDS,
  rolloutWatchLine,
  WATCH_LINE_SECONDS,
  type PipelineContext,
} from './pipeline';
import type { Platform } from './platform';

export interface DeployRequest {
  environment: EnvironmentRow;
  branch?: string;
  commitSha?: string;
  actor: Actor;
  /** The run a rollback returns from. */
  previousCommitSha?: string | null;
}

/**
 * Deployments and their simulated pipeline: each run goes through the steps of the pipeline
 * over some tens of seconds (scaled by the pace), writing log lines and progress as it goes.
 */
export class DeploymentRuns {
  /** The pipeline ticket of each running deployment; cancelling one makes its timers stale. */
  private readonly tickets = new Map<string, number>();
  /** What an environment was before a run started, to restore it when the run is cancelled. */
  private readonly environmentBefore = new Map<string, EnvironmentStatus>();
  private nextTicket = 1;

  constructor(private readonly platform: Platform) {}

  /** Forgets every run in flight (their timers are cancelled by the scheduler). */
  clear(): void {
    this.tickets.clear();
    this.environmentBefore.clear();
  }

  start(request: DeployRequest): DeploymentRow {
    const { store, feed } = this.platform;
    const environment = request.environment;
    if (environment.status === 'destroyed') {
      throw ApiFailure.conflict(
        `${environment.name} has been destroyed and cannot be deployed to.`,
      );
    }
    const running = store.deployments.in(environment.id).find(isDeploymentActive);
    if (running) {
      throw ApiFailure.conflict(
        `A deployment to ${environment.name} is already running (${running.short_sha}); cancel it or wait for it to finish.`,
      );
    }
    const repository = this.repositoryOf(environment);
    const branchName = request.branch ?? environment.branch;
    const branch = branchNamed(store, repository.id, branchName);
    if (!branch) {
      throw ApiFailure.invalid(
        `The branch ${branchName} does not exist in ${repository.full_name}.`,
      );
    }
    const commit = request.commitSha
      ? store.commits
          .in(repository.id)
          .find((c) => c.sha === request.commitSha || c.short_sha === request.commitSha)
      : store.commits.get(branch.commit_ids[0] ?? '');
    if (!commit) {
      throw ApiFailure.invalid(
        request.commitSha
          ? `The commit ${request.commitSha} does not exist in ${repository.full_name}.`
          : `The branch ${branchName} has no commits to deploy.`,
      );
    }
    const target = environment.deployment_target_id
      ? store.targets.get(environment.deployment_target_id)
      : undefined;
    const pullRequest = store.pullRequests
      .in(repository.id)
      .find(
        (pr) =>
          (pr.commit_ids === null && pr.source_branch === branchName) ||
          pr.merge_commit_sha === commit.sha,
      );
    const now = this.platform.now().toISOString();
    const deployment = store.deployments.insert({
      id: randomUUID(),
      project_id: environment.project_id,
      environment_id: environment.id,
      environment_name: environment.name,
      repository_id: repository.id,
      branch: branchName,
      commit_sha: commit.sha,
      short_sha: commit.short_sha,
      commit_message: commit.message.split('\n')[0] ?? '',
      pull_request_number: pullRequest?.number ?? null,
      status: 'queued',
      triggered_by_id: request.actor.user.id,
      strategy: target?.strategy ?? 'rolling',
      url: environment.url,
      previous_commit_sha:
        request.previousCommitSha !== undefined
          ? request.previousCommitSha
          : environment.commit_sha,
      image_digest: null,
      duration_ms: null,
      steps: PIPELINE.map((step) => ({
        name: step.name,
        status: 'pending',
        duration_ms: null,
        started_at: null,
        exit_code: null,
      })),
      created_at: now,
      started_at: null,
      finished_at: null,
    });
    this.environmentBefore.set(deployment.id, environment.status);
    environment.status = 'deploying';
    environment.updated_at = now;

    const project = store.projects.require(environment.project_id);
    this.publish('deployment.started', deployment);
    feed.activity({
      organizationId: project.organization_id,
      projectId: project.id,
      kind: 'deployment_started',
      actorId: request.actor.user.id,
      title: `Deploying to ${environment.name}`,
      subtitle: `${branchName} @ ${commit.short_sha}`,
      targetType: 'deployment',
      targetId: deployment.id,
    });
    if (pullRequest) {
      feed.notify(pullRequest.author_id, request.actor.user.id, {
        kind: 'deployment_started',
        title: `Deploying #${pullRequest.number} to ${environment.name}`,
        body: `${displayName(request.actor.user)} started ${branchName} @ ${commit.short_sha}.`,
        link: `/deployments/${deployment.id}`,
      });
    }
    feed.audit(project.organization_id, request.actor, 'deployment.create', {
      type: 'deployment',
      id: deployment.id,
    });
    this.runPipeline(deployment);
    return deployment;
  }

  cancel(deployment: DeploymentRow, actor: Actor): DeploymentRow {
    if (!isDeploymentActive(deployment)) {
      throw ApiFailure.conflict(
        `Only a running deployment can be cancelled; this one is ${deployment.status}.`,
      );
    }
    this.tickets.delete(deployment.id);
    const running = deployment.steps.find((step) => step.status === 'running');
    this.log(deployment, 'warn', `Cancelled by ${actor.user.login}`, running?.name ?? null);
    for (const step of deployment.steps) {
      if (step.status === 'running') this.endStep(step, 'failure', 130);
      else if (step.status === 'pending') step.status = 'skipped';
    }
    this.finish(deployment, 'cancelled');
    const project = this.platform.store.projects.require(deployment.project_id);
    this.platform.feed.audit(project.organization_id, actor, 'deployment.cancel', {
      type: 'deployment',
      id: deployment.id,
    });
    return deployment;
  }

  /** Returns the environment to the last good commit before this run; answers the new run. */
  rollback(deployment: DeploymentRow, actor: Actor): DeploymentRow {
    const { store } = this.platform;
    if (isDeploymentActive(deployment)) {
      throw ApiFailure.conflict('Wait for this run to finish before rolling back.');
    }
    if (deployment.status === 'rolled_back') {
      throw ApiFailure.conflict('This deployment has already been rolled back.');
    }
    const environment = store.environments.get(deployment.environment_id);
    if (!environment)
      throw ApiFailure.conflict(`The environment ${deployment.environment_name} no longer exists.`);
    const earlier = store.deployments
      .in(environment.id)
      .filter(
        (other) =>
          other.id !== deployment.id &&
          other.status === 'active' &&
          other.created_at < deployment.created_at,
      )
      .sort((a, b) => b.created_at.localeCompare(a.created_at));
    const target =
      earlier.find((other) => other.commit_sha === deployment.previous_commit_sha) ?? earlier[0];
    const sha = target?.commit_sha ?? deployment.previous_commit_sha;
    if (!sha) {
      throw ApiFailure.conflict(
        `There is no earlier successful deployment of ${environment.name} to return to.`,
      );
    }
    const next = this.start({
      environment,
      branch: target?.branch ?? deployment.branch,
      commitSha: sha,
      actor,
      previousCommitSha: deployment.commit_sha,
    });
    if (deployment.status === 'active') {
      deployment.status = 'rolled_back';
      this.publish('deployment.completed', deployment);
    }
    const project = store.projects.require(deployment.project_id);
    this.platform.feed.audit(project.organization_id, actor, 'deployment.rollback', {
      type: 'deployment',
      id: deployment.id,
    });
    return next;
  }

  /** The repository an environment deploys from: its project's first one. */
  private repositoryOf(environment: EnvironmentRow): RepositoryRow {
    const repository = this.platform.store.repositories
      .in(environment.project_id)
      .sort((a, b) => a.created_at.localeCompare(b.created_at))[0];
    if (!repository)
      throw ApiFailure.invalid(
        `The project of ${environment.name} has no repository to deploy from.`,
      );
    return repository;
  }

  private runPipeline(deployment: DeploymentRow): void {
    const ticket = this.nextTicket++;
    this.tickets.set(deployment.id, ticket);
    const current = () =>
      this.tickets.get(deployment.id) === ticket && isDeploymentActive(deployment);
    const { scheduler, outcomes } = this.platform;
    const failAt = this.platform.failsThisTime() ? failingStepIndex(outcomes.next()) : -1;
    const context: PipelineContext = {
      environment: deployment.environment_name,
      branch: deployment.branch,
      shortSha: deployment.short_sha,
      image: `registry.brindlecove.dev/${deployment.environment_name.toLowerCase()}:${deployment.commit_sha.slice(0, 12)}`,
      url: deployment.url,
      strategy: deployment.strategy,
      digest: `sha256:${randomBytes(32).toString('hex')}`,
    };
    const workerId = `wkr-${randomBytes(2).toString('hex')}`;

    const runStep = (index: number) => {
      const spec = PIPELINE[index];
      const step = deployment.steps[index];
      if (!spec || !step) return this.finish(deployment, 'active');
      const fails = index === failAt;
      const now = this.platform.now().toISOString();
      deployment.status = spec.status;
      deployment.started_at ??= now;
      step.status = 'running';
      step.started_at = now;
      this.progress(deployment, spec.name);
      const lines = fails ? [...spec.log(context).slice(0, 2), ...spec.failure] : spec.log(context);
      const seconds = spec.seconds * (0.8 + outcomes.next() * 0.4);
      lines.forEach(([level, message], n) => {
        scheduler.after((seconds * (n + 1)) / (lines.length + 1), () => {
          if (current()) this.log(deployment, level, message, spec.name, workerId);
        });
      });
      const stepEnds = () => {
        if (!current()) return;
        this.endStep(step, fails ? 'failure' : 'success', fails ? 1 : 0);
        if (spec.name === 'Push image' && !fails) deployment.image_digest = context.digest;
        if (fails) {
          for (const later of deployment.steps.slice(index + 1)) later.status = 'skipped';
          return this.finish(deployment, 'failed');
        }
        runStep(index + 1);
      };
      const watch =
        spec.name === 'Deploy' && !fails ? this.platform.settings.rolloutWatchSeconds : 0;
      if (watch > 0) {
        scheduler.after(seconds, () =>
          this.watchRollout(deployment, spec.name, workerId, watch, current, stepEnds),
        );
      } else {
        scheduler.after(seconds, stepEnds);
      }
    };
    scheduler.after(QUEUE_SECONDS, () => {
      if (current()) runStep(0);
    });
  }

  /**
   * Writes a line every quarter second for `length` seconds while the run goes on, then ends
   * the step: the step's end waits for its last line however late the timers fire.
   */
  private watchRollout(
    deployment: DeploymentRow,
    step: string,
    workerId: string,
    length: number,
    current: () => boolean,
    done: () => void,
  ): void {
    const { scheduler, outcomes } = this.platform;
    let elapsed = 0;
    // One timer at a time, however long the watch.
    const tick = () => {
      if (!current()) return;
      elapsed += WATCH_LINE_SECONDS;
      if (elapsed >= length) return done();
      const [level, message] = rolloutWatchLine(elapsed, outcomes.next());
      this.log(deployment, level, message, step, workerId);
      scheduler.after(WATCH_LINE_SECONDS, tick);
    };
    scheduler.after(WATCH_LINE_SECONDS, tick);
  }

  private endStep(
    step: DeploymentRow['steps'][number],
    status: 'success' | 'failure',
    exitCode: number,
  ): void {
    step.status = status;
    step.exit_code = exitCode;
    step.duration_ms = step.started_at
      ? this.platform.now().getTime() - Date.parse(step.started_at)
      : null;
  }

  private finish(deployment: DeploymentRow, status: DeploymentStatus): void {
    const { store, feed } = this.platform;
    this.tickets.delete(deployment.id);
    const now = this.platform.now();
    deployment.status = status;
    deployment.finished_at = now.toISOString();
    deployment.duration_ms =
      now.getTime() - Date.parse(deployment.started_at ?? deployment.created_at);
    const environment = store.environments.get(deployment.environment_id);
    if (environment) {
      environment.updated_at = deployment.finished_at;
      if (status === 'active') {
        environment.status = 'active';
        environment.commit_sha = deployment.commit_sha;
        environment.last_deployed_at = deployment.finished_at;
      } else if (status === 'failed') {
        environment.status = 'failed';
      } else {
        environment.status = this.environmentBefore.get(deployment.id) ?? 'active';
      }
    }
    this.environmentBefore.delete(deployment.id);
    this.progress(deployment, null);
    this.publish('deployment.completed', deployment);
    if (status !== 'active' && status !== 'failed') return;
    const project = store.projects.require(deployment.project_id);
    const succeeded = status === 'active';
    feed.activity({
      organizationId: project.organization_id,
      projectId: project.id,
      kind: succeeded ? 'deployment_succeeded' : 'deployment_failed',
      actorId: deployment.triggered_by_id,
      title: succeeded
        ? `Deployed to ${deployment.environment_name}`
        : `Deployment to ${deployment.environment_name} failed`,
      subtitle: `${deployment.branch} @ ${deployment.short_sha}`,
      targetType: 'deployment',
      targetId: deployment.id,
    });
    feed.notify(deployment.triggered_by_id, null, {
      kind: succeeded ? 'deployment_succeeded' : 'deployment_failed',
      title: succeeded
        ? `Deployed to ${deployment.environment_name}`
        : `Deployment to ${deployment.environment_name} failed`,
      body: `${deployment.branch} @ ${deployment.short_sha} — ${deployment.commit_message}`,
      link: `/deployments/${deployment.id}`,
    });
  }

  private progress(deployment: DeploymentRow, step: string | null): void {
    const done = deployment.steps.filter((s) => s.status === 'success').length;
    const finished = !isDeploymentActive(deployment);
    this.platform.events.publish({
      event: 'deployment.progress',
      payload: {
        deployment_id: deployment.id,
        environment_id: deployment.environment_id,
        status: deployment.status,
        progress:
          finished && deployment.status === 'active'
            ? 100
            : Math.round((done / deployment.steps.length) * 100),
        step,
      } satisfies DeploymentProgress,
      ts: this.platform.now().toISOString(),
      topics: deploymentTopics(this.platform.store, deployment),
    });
  }

  private log(
    deployment: DeploymentRow,
    level: LogLevel,
    message: string,
    step: string | null,
    workerId: string | null = null,
  ): void {
    const line = this.platform.store.logLines.insert({
      id: randomUUID(),
      deployment_id: deployment.id,
      timestamp: this.platform.now().toISOString(),
      level,
      message,
      step,
      worker_id: workerId,
    });
    this.platform.events.publish({
      event: 'deployment.log',
      payload: { ...line },
      ts: line.timestamp,
      topics: deploymentTopics(this.platform.store, deployment),
    });
  }

  private publish(
    event: 'deployment.started' | 'deployment.completed',
    deployment: DeploymentRow,
  ): void {
    this.platform.events.publish({
      event,
      payload: deploymentOf(this.platform.store, deployment),
      ts: this.platform.now().toISOString(),
      topics: deploymentTopics(this.platform.store, deployment),
    });
  }

  /** Deploys after a merge wherever an environment follows the merged branch automatically. */
  autoDeploy(repositoryId: string, branch: string, actor: Actor): void {
    const { store } = this.platform;
    const repository = store.repositories.get(repositoryId);
    if (!repository) return;
    for (const environment of store.environments.in(repository.project_id)) {
      const follows = environment.auto_deploy && environment.branch === branch;
      const idle = !store.deployments.in(environment.id).some(isDeploymentActive);
      const usable = environment.status !== 'destroyed' && environment.status !== 'sleeping';
      if (follows && idle && usable && this.repositoryOf(environment).id === repositoryId) {
        this.start({ environment, actor });
      }
    }
  }
}
