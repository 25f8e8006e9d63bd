import { describe, expect, it } from 'vitest';
import { actionReasons } from './action-reasons';

const RUNNING = {
  openUrl: null,
  cancel: null,
  rollback: 'Wait for this run to finish before rolling back.',
  redeploy: 'This deployment is still running.',
};
const FINISHED = {
  openUrl: null,
  cancel: 'Only a running deployment can be cancelled.',
  rollback: null,
  redeploy: null,
};

describe('actionReasons', () => {
  it.each([
    ['queued', RUNNING],
    ['health_check', RUNNING],
    ['active', FINISHED],
    ['failed', FINISHED],
    ['cancelled', FINISHED],
    ['rolled_back', { ...FINISHED, rollback: 'This deployment has already been rolled back.' }],
  ] as const)('a run that is %s', (status, reasons) => {
    expect(actionReasons({ status, url: 'https://orbisco.dev' })).toEqual(reasons);
  });

  it.each([
    [null, 'This deployment did not publish a URL.'],
    ['javascript:alert(1)', 'This deployment did not publish a URL.'],
    ['https://staging.orbisco.dev/app', null],
  ])('opens the address %j only when it is a web address', (url, reason) => {
    expect(actionReasons({ status: 'active', url }).openUrl).toBe(reason);
  });
});
