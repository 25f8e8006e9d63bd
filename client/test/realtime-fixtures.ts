import type {
  ActivityEvent,
  CheckRun,
  Deployment,
  DeploymentLogLine,
  Notification,
  PullRequest,
  Review,
  User,
} from '@vantor/contract';
import type { RealtimeEvent } from '../core/realtime';

// Valid records for realtime events, with fixed ids that tests can look for.

export const ids = {
  user: '0f8fad5b-d9cb-469f-a165-70867728950e',
  organization: '6f1d2c1e-0000-4000-8000-000000000010',
  project: '6f1d2c1e-0000-4000-8000-000000000001',
  environment: '6f1d2c1e-0000-4000-8000-000000000002',
  repository: '6f1d2c1e-0000-4000-8000-000000000003',
  deployment: '7c9e6679-7425-40de-944b-e07fc1f90ae7',
  pullRequest: '9a8b7c6d-0000-4000-8000-00000000000a',
} as const;

const at = '2025-03-04T14:03:09Z';

export const user: User = {
  id: ids.user,
  login: 'mara',
  name: 'Mara Quill',
  email: 'mara@example.com',
  avatar_url: '',
  role_hint: null,
  created_at: at,
  updated_at: at,
};

export const deployment: Deployment = {
  id: ids.deployment,
  project_id: ids.project,
  environment_id: ids.environment,
  environment_name: 'production',
  repository_id: ids.repository,
  branch: 'main',
  commit_sha: 'a1b2c3d4e5f6a1b2c3d4e5f6a1b2c3d4e5f6a1b2',
  short_sha: 'a1b2c3d',
  commit_message: 'Ship it',
  pull_request_number: null,
  status: 'deploying',
  triggered_by: user,
  strategy: 'blue_green',
  url: null,
  previous_commit_sha: null,
  image_digest: null,
  duration_ms: null,
  steps: [
    { name: 'build', status: 'running', duration_ms: null, started_at: null, exit_code: null },
  ],
  created_at: at,
  started_at: null,
  finished_at: null,
};

export const logLine: DeploymentLogLine = {
  id: '3d0f0c7e-0000-4000-8000-000000000020',
  deployment_id: ids.deployment,
  timestamp: at,
  level: 'info',
  message: 'Pulling image',
  step: 'build',
  worker_id: null,
};

export const review: Review = {
  id: '3d0f0c7e-0000-4000-8000-000000000021',
  pull_request_id: ids.pullRequest,
  reviewer: user,
  state: 'approved',
  body: null,
  submitted_at: at,
};

export const pullRequest: PullRequest = {
  id: ids.pullRequest,
  number: 42,
  repository_id: ids.repository,
  project_id: ids.project,
  author: user,
  source_branch: 'feature/x',
  target_branch: 'main',
  title: 'Add x',
  description: '',
  status: 'open',
  draft: false,
  mergeable: null,
  merge_commit_sha: null,
  additions: 1,
  deletions: 0,
  changed_files: 1,
  commits_count: 1,
  comments_count: 0,
  reviews_count: 0,
  deployments_count: 0,
  labels: [],
  milestone: null,
  reviewers: [],
  checks_summary: { total: 1, success: 0, failure: 0, pending: 1, status: 'in_progress' },
  created_at: at,
  updated_at: at,
  merged_at: null,
  closed_at: null,
};

const check: CheckRun = {
  id: '3d0f0c7e-0000-4000-8000-000000000022',
  pull_request_id: ids.pullRequest,
  name: 'build',
  status: 'in_progress',
  conclusion: null,
  duration_ms: null,
  details_url: null,
  started_at: at,
  completed_at: null,
};

export const activity: ActivityEvent = {
  id: '3d0f0c7e-0000-4000-8000-000000000023',
  organization_id: ids.organization,
  project_id: ids.project,
  kind: 'deployment_succeeded',
  actor: user,
  title: 'Deployed orbisco',
  subtitle: null,
  target_type: 'deployment',
  target_id: ids.deployment,
  created_at: at,
};

let nextNotification = 0;

/** A fresh unread notification; each call has its own id, a second later than the one before. */
export function notification(changes: Partial<Notification> = {}): Notification {
  nextNotification += 1;
  const n = String(nextNotification).padStart(12, '0');
  return {
    id: `5e4d3c2b-0000-4000-8000-${n}`,
    user_id: ids.user,
    kind: 'review_requested',
    title: `Notification ${nextNotification}`,
    body: 'Mara asked for your review.',
    link: '/pull-requests/42',
    read: false,
    created_at: new Date(Date.UTC(2025, 2, 4, 14, 0, nextNotification)).toISOString(),
    ...changes,
  };
}

/** One valid event of every kind. */
export const sampleEvents = {
  'deployment.started': { event: 'deployment.started', payload: deployment, ts: at },
  'deployment.log': { event: 'deployment.log', payload: logLine, ts: at },
  'deployment.progress': {
    event: 'deployment.progress',
    payload: {
      deployment_id: ids.deployment,
      environment_id: ids.environment,
      status: 'deploying',
      progress: 40,
      step: 'build',
    },
    ts: at,
  },
  'deployment.completed': {
    event: 'deployment.completed',
    payload: { ...deployment, status: 'active' },
    ts: at,
  },
  'review.created': { event: 'review.created', payload: review, ts: at },
  'review.updated': { event: 'review.updated', payload: review, ts: at },
  'pull_request.updated': { event: 'pull_request.updated', payload: pullRequest, ts: at },
  'ci.started': {
    event: 'ci.started',
    payload: { pull_request_id: ids.pullRequest, checks: [check] },
    ts: at,
  },
  'ci.completed': {
    event: 'ci.completed',
    payload: {
      pull_request_id: ids.pullRequest,
      status: 'success',
      checks: [{ ...check, status: 'success', completed_at: at }],
    },
    ts: at,
  },
  'notification.created': {
    event: 'notification.created',
    payload: notification({ id: '5e4d3c2b-0000-4000-8000-ffffffffffff' }),
    ts: at,
  },
  'activity.created': { event: 'activity.created', payload: activity, ts: at },
} as const satisfies { [Name in RealtimeEvent['event']]: Extract<RealtimeEvent, { event: Name }> };
