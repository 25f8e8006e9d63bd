import { describe, expect, it } from 'vitest';
import type { Environment } from '@vantor/contract';
import { GONE_ENVIRONMENT, redeployBlocker, STILL_RUNNING } from './redeploy-rules';

const environment = (id: string, status: Environment['status'] = 'active') => ({ id, status });
const project = [environment('env-staging'), environment('env-preview', 'sleeping')];

describe('redeployBlocker', () => {
  it.each([
    {
      case: 'a finished run to a listed environment',
      env: 'env-staging',
      status: 'active',
      environments: project,
      reason: null,
    },
    {
      case: 'a failed run',
      env: 'env-staging',
      status: 'failed',
      environments: project,
      reason: null,
    },
    {
      case: 'a sleeping environment, which a deploy wakes',
      env: 'env-preview',
      status: 'active',
      environments: project,
      reason: null,
    },
    {
      case: 'a deleted environment',
      env: 'env-gone',
      status: 'active',
      environments: project,
      reason: GONE_ENVIRONMENT,
    },
    {
      case: 'a destroyed environment',
      env: 'env-x',
      status: 'failed',
      environments: [environment('env-x', 'destroyed')],
      reason: GONE_ENVIRONMENT,
    },
    {
      case: 'a project without environments',
      env: 'env-staging',
      status: 'active',
      environments: [],
      reason: GONE_ENVIRONMENT,
    },
    {
      case: 'a queued run',
      env: 'env-staging',
      status: 'queued',
      environments: project,
      reason: STILL_RUNNING,
    },
    {
      case: 'a run in its health check',
      env: 'env-staging',
      status: 'health_check',
      environments: project,
      reason: STILL_RUNNING,
    },
    {
      case: 'a running run whose environment is gone',
      env: 'env-gone',
      status: 'building',
      environments: project,
      reason: GONE_ENVIRONMENT,
    },
    {
      case: 'unknown environments',
      env: 'env-gone',
      status: 'active',
      environments: undefined,
      reason: null,
    },
    {
      case: 'unknown environments, running',
      env: 'env-gone',
      status: 'deploying',
      environments: undefined,
      reason: STILL_RUNNING,
    },
  ] as const)('$case: $reason', ({ env, status, environments, reason }) => {
    expect(redeployBlocker({ environment_id: env, status }, environments)).toBe(reason);
  });
});
