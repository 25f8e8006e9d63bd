import { describe, expect, it } from 'vitest';
import { deployment, step } from '../../../test/deployment-fixtures';
import { healthEndpoint, healthResult, healthStatus, healthStep } from './health-model';

describe('the health gate', () => {
  it('is the first step whose name mentions health, in any case', () => {
    const run = deployment({
      steps: [
        step({ name: 'Build image' }),
        step({ name: 'HEALTH check', status: 'failure' }),
        step({ name: 'health again', status: 'success' }),
      ],
    });
    expect(healthStep(run)?.name).toBe('HEALTH check');
    expect(healthStep(deployment({ steps: [step({ name: 'Deploy' })] }))).toBeNull();
    expect(healthStep(null)).toBeNull();
    expect(healthStep(deployment({ steps: null as never }))).toBeNull();
  });

  it.each([
    [
      null,
      'Never run',
      'neutral',
      'The pipeline has not reached the health-check step for this environment.',
    ],
    [step({ status: 'success', exit_code: 0 }), 'Passing', 'success', 'Passed (exit 0)'],
    [step({ status: 'failure', exit_code: 7 }), 'Failing', 'danger', 'Failed (exit 7)'],
    [step({ status: 'failure', exit_code: null }), 'Failing', 'danger', 'Failed'],
    [step({ status: 'running', exit_code: null }), 'Checking', 'warning', 'running'],
    [step({ status: 'skipped', exit_code: null }), 'Skipped', 'neutral', 'skipped'],
    [step({ status: 'pending', exit_code: null }), 'Skipped', 'neutral', 'pending'],
  ])('%o shows %s', (gate, label, tone, result) => {
    expect(healthStatus(gate)).toMatchObject({ label, tone, pulse: label === 'Checking' });
    expect(healthResult(gate)).toBe(result);
  });

  it.each([
    ['https://shop.example.com/', 'https://shop.example.com/healthz'],
    ['https://shop.example.com', 'https://shop.example.com/healthz'],
    [null, null],
  ])('the endpoint of %j is %j', (url, endpoint) => {
    expect(healthEndpoint(url)).toBe(endpoint);
  });
});
