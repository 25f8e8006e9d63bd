import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { PlatformEvent } from '../src/domain/events';
import type { ApiClient } from './sandbox-harness';
import { eventually, Harness } from './sandbox-harness';

interface Step {
  name: string;
  status: string;
  exit_code: number | null;
}
interface Deployment {
  id: string;
  status: string;
  commit_sha: string;
  previous_commit_sha: string | null;
  steps: Step[];
  image_digest: string | null;
}
interface Environment {
  id: string;
  slug: string;
  status: string;
  commit_sha: string | null;
  project_id: string;
}
interface ErrorBody {
  error: { message: string };
}

let harness: Harness;
let api: ApiClient;
let development: Environment;

beforeAll(async () => {
  harness = await Harness.start();
  api = await harness.client();
  const projects = await api.get<{ items: { id: string; slug: string }[] }>(
    '/projects?per_page=100',
  );
  const orbisco = projects.body.items.find((project) => project.slug === 'orbisco');
  const environments = await api.get<{ items: Environment[] }>(
    `/environments?project_id=${orbisco?.id}&per_page=100`,
  );
  development = environments.body.items.find(
    (environment) => environment.slug === 'development',
  ) as Environment;
});
afterAll(() => harness.stop());

const deploy = (body: object = {}) =>
  api.post<Deployment & ErrorBody>(`/environments/${development.id}/deploy`, body);
const fetchRun = async (id: string) => (await api.get<Deployment>(`/deployments/${id}`)).body;
const finished = (id: string) =>
  eventually(async () => {
    const run = await fetchRun(id);
    return ['active', 'failed', 'cancelled'].includes(run.status) ? run : undefined;
  });
const setSimulation = (change: object) => harness.control('simulation', change);

describe('a deployment run', () => {
  it('goes through every status and step, writes logs, and leaves the environment live', async () => {
    const progress: string[] = [];
    const stop = harness.platform.events.listen((event: PlatformEvent) => {
      if (event.event === 'deployment.progress')
        progress.push((event.payload as { status: string }).status);
    });
    const started = await deploy();
    expect(started.status).toBe(201);
    expect(started.body.status).toBe('queued');
    const done = await finished(started.body.id);
    stop();

    expect(done.status).toBe('active');
    expect(done.steps.map((step) => [step.status, step.exit_code])).toEqual(
      done.steps.map(() => ['success', 0]),
    );
    expect(done.image_digest).toMatch(/^sha256:[0-9a-f]{64}$/);
    expect([...new Set(progress)]).toEqual([
      'preparing',
      'building',
      'deploying',
      'health_check',
      'active',
    ]);

    const logs = await api.get<{ step: string | null; timestamp: string }[]>(
      `/deployments/${done.id}/logs`,
    );
    expect(new Set(logs.body.map((line) => line.step))).toEqual(
      new Set(done.steps.map((step) => step.name)),
    );
    const times = logs.body.map((line) => line.timestamp);
    expect([...times].sort()).toEqual(times);

    const environment = (await api.get<Environment>(`/environments/${development.id}`)).body;
    expect(environment).toMatchObject({ status: 'active', commit_sha: done.commit_sha });
  });

  it('can be cancelled while it runs, and refuses a second run meanwhile', async () => {
    await setSimulation({ pace: 1 });
    try {
      const running = await deploy();
      const second = await deploy();
      expect(second.status).toBe(409);
      expect(second.body.error.message).toMatch(/^A deployment to Development is already running/);

      const cancelled = await api.post<Deployment>(`/deployments/${running.body.id}/cancel`);
      expect(cancelled.body.status).toBe('cancelled');
      expect(
        cancelled.body.steps.some((step) => step.status === 'running' || step.status === 'pending'),
      ).toBe(false);
      expect((await api.get<Environment>(`/environments/${development.id}`)).body.status).toBe(
        'active',
      );
      const again = await api.post<ErrorBody>(`/deployments/${running.body.id}/cancel`);
      expect(again.status).toBe(409);
      expect(again.body.error.message).toBe(
        'Only a running deployment can be cancelled; this one is cancelled.',
      );
    } finally {
      await setSimulation({ pace: 400 });
    }
  });

  it('rolls back to the commit that was live before, once', async () => {
    const first = await finished((await deploy()).body.id);
    const repositories = await api.get<{ items: { id: string; name: string }[] }>(
      '/repositories?q=orbisco&per_page=100',
    );
    const orbisco = repositories.body.items.find((repository) => repository.name === 'orbisco');
    const commits = await api.get<{ items: { sha: string }[] }>(
      `/repositories/${orbisco?.id}/commits?branch=develop&per_page=5`,
    );
    const older = commits.body.items.find((commit) => commit.sha !== first.commit_sha)?.sha;
    const second = await finished((await deploy({ commit_sha: older })).body.id);
    expect(second.commit_sha).toBe(older);
    expect(second.previous_commit_sha).toBe(first.commit_sha);

    const rollback = await api.post<Deployment>(`/deployments/${second.id}/rollback`);
    expect(rollback.status).toBe(201);
    expect(rollback.body.commit_sha).toBe(first.commit_sha);
    expect((await fetchRun(second.id)).status).toBe('rolled_back');
    await finished(rollback.body.id);
    const twice = await api.post<ErrorBody>(`/deployments/${second.id}/rollback`);
    expect(twice.status).toBe(409);
    expect(twice.body.error.message).toBe('This deployment has already been rolled back.');
  });

  it('fails at the failure rate and marks the environment failed', async () => {
    await setSimulation({ failure_rate: 1 });
    try {
      const failed = await finished((await deploy()).body.id);
      expect(failed.status).toBe('failed');
      const failing = failed.steps.filter((step) => step.status === 'failure');
      expect(failing).toHaveLength(1);
      expect(failing[0]?.exit_code).toBe(1);
      const after = failed.steps.slice(
        failed.steps.findIndex((step) => step.status === 'failure') + 1,
      );
      expect(after.every((step) => step.status === 'skipped')).toBe(true);
      expect((await api.get<Environment>(`/environments/${development.id}`)).body.status).toBe(
        'failed',
      );
    } finally {
      await setSimulation({ failure_rate: 0 });
    }
  });

  it.each([
    [
      { branch: 'no/such-branch' },
      'The branch no/such-branch does not exist in brindlecove/orbisco.',
    ],
    [
      { commit_sha: 'deadbeefdeadbeef' },
      'The commit deadbeefdeadbeef does not exist in brindlecove/orbisco.',
    ],
  ])('refuses to deploy %o', async (body, message) => {
    const answer = await deploy(body);
    expect(answer.status).toBe(422);
    expect(answer.body.error.message).toBe(message);
  });
});
