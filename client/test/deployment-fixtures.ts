import type {
  CheckRun,
  Deployment,
  DeploymentLogLine,
  DeploymentStep,
  User,
} from '@vantor/contract';

let serial = 0;
/** A fresh id in the form realtime records require. */
export function nextId(): string {
  serial += 1;
  return `00000000-0000-4000-8000-${String(serial).padStart(12, '0')}`;
}

/** Fixed ids that tests can look for. */
export const fixedIds = {
  user: '0f8fad5b-d9cb-469f-a165-70867728950e',
  project: '6f1d2c1e-0000-4000-8000-000000000001',
  environment: '6f1d2c1e-0000-4000-8000-000000000002',
  repository: '6f1d2c1e-0000-4000-8000-000000000003',
} as const;

export const ada: User = {
  id: fixedIds.user,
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
  const id = overrides.id ?? nextId();
  return {
    id,
    project_id: fixedIds.project,
    environment_id: fixedIds.environment,
    environment_name: 'Production',
    repository_id: fixedIds.repository,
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
    id: overrides.id ?? nextId(),
    deployment_id: nextId(),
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
    id: overrides.id ?? nextId(),
    pull_request_id: nextId(),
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
