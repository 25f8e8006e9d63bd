import type {
  CheckRun,
  Deployment,
  DeploymentLogLine,
  DeploymentStep,
  User,
} from '../../../core/records';

let serial = 0;
const nextId = (prefix: string) => {
  serial += 1;
  return `${prefix}-${String(serial).padStart(4, '0')}`;
};

export const ada: User = {
  id: 'u-ada',
  login: 'ada',
  name: 'Ada Lovelace',
  email: 'ada@example.com',
  avatar_url: '',
  role_hint: null,
  created_at: '2025-01-01T00:00:00Z',
  updated_at: '2025-01-01T00:00:00Z',
};

export function step(overrides: Partial<DeploymentStep> = {}): DeploymentStep {
  return {
    name: 'Build image',
    status: 'success',
    duration_ms: 8_000,
    started_at: '2025-03-04T12:00:00Z',
    exit_code: 0,
    ...overrides,
  };
}

/** A finished, successful run to production; every field can be replaced. */
export function deployment(overrides: Partial<Deployment> = {}): Deployment {
  const id = overrides.id ?? nextId('dep');
  return {
    id,
    project_id: 'p-1',
    environment_id: 'env-prod',
    environment_name: 'Production',
    repository_id: 'repo-1',
    branch: 'main',
    commit_sha: 'a1b2c3d4e5f60718293a4b5c6d7e8f9012345678',
    short_sha: 'a1b2c3d',
    commit_message: 'Ship the ledger',
    pull_request_number: null,
    status: 'active',
    triggered_by: ada,
    strategy: 'rolling',
    url: 'https://orbisco.example.com/app',
    previous_commit_sha: null,
    image_digest: null,
    duration_ms: 30_000,
    steps: [step({ name: 'Prepare' }), step({ name: 'Deploy' })],
    created_at: '2025-03-04T11:59:00Z',
    started_at: '2025-03-04T12:00:00Z',
    finished_at: '2025-03-04T12:00:30Z',
    ...overrides,
  };
}

export function logLine(overrides: Partial<DeploymentLogLine> = {}): DeploymentLogLine {
  return {
    id: overrides.id ?? nextId('line'),
    deployment_id: 'dep-0001',
    timestamp: '2025-03-04T12:00:01Z',
    level: 'info',
    message: 'Pulling the image',
    step: 'Deploy',
    worker_id: null,
    ...overrides,
  };
}

export function checkRun(overrides: Partial<CheckRun> = {}): CheckRun {
  return {
    id: overrides.id ?? nextId('check'),
    pull_request_id: 'pr-1',
    name: 'unit tests',
    status: 'success',
    conclusion: 'All 412 tests passed',
    duration_ms: 61_000,
    details_url: 'https://ci.example.com/runs/1',
    started_at: '2025-03-04T11:50:00Z',
    completed_at: '2025-03-04T11:51:01Z',
    ...overrides,
  };
}

/** A list answer of the API. */
export const pageOf = <T>(items: readonly T[]) => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});
