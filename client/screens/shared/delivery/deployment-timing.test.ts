import { describe, expect, it } from 'vitest';
import { deployment, step } from '../../../test/deployment-fixtures';
import {
  deploymentElapsedMs,
  isFinished,
  isInProgress,
  startTimeOf,
  stepElapsedMs,
} from './deployment-timing';

const now = Date.parse('2025-03-04T12:10:00Z');

describe('deployment timing', () => {
  it('starts at started_at, or at created_at before the run has started', () => {
    expect(startTimeOf(deployment({ started_at: '2025-03-04T12:00:00Z' }))).toBe(
      '2025-03-04T12:00:00Z',
    );
    expect(startTimeOf(deployment({ started_at: null, created_at: '2025-03-04T11:00:00Z' }))).toBe(
      '2025-03-04T11:00:00Z',
    );
  });

  it.each([
    ['queued', true, false],
    ['preparing', true, false],
    ['building', true, false],
    ['deploying', true, false],
    ['health_check', true, false],
    ['active', false, true],
    ['failed', false, true],
    ['rolled_back', false, true],
    ['cancelled', false, false],
    ['exploded', false, false],
  ])('%s: in progress %s, finished %s', (status, inProgress, finished) => {
    expect(isInProgress(status)).toBe(inProgress);
    expect(isFinished(status)).toBe(finished);
  });

  it.each([
    ['its duration when known', { duration_ms: 42_000 }, 42_000],
    [
      'start to finish without a duration',
      { duration_ms: null, finished_at: '2025-03-04T12:01:30Z' },
      90_000,
    ],
    ['start to now while running', { duration_ms: null, finished_at: null }, 600_000],
    [
      'from created_at when it never started',
      {
        duration_ms: null,
        started_at: null,
        created_at: '2025-03-04T12:05:00Z',
        finished_at: null,
      },
      300_000,
    ],
    [
      'nothing when the start does not parse',
      { duration_ms: null, started_at: 'soon', finished_at: null },
      null,
    ],
    ['the clock when the finish does not parse', { duration_ms: null, finished_at: 'x' }, 600_000],
  ])('a run lasts %s', (_, overrides, expected) => {
    expect(
      deploymentElapsedMs(deployment({ started_at: '2025-03-04T12:00:00Z', ...overrides }), now),
    ).toBe(expected);
  });

  it.each([
    ['its duration', { duration_ms: 5_000, started_at: '2025-03-04T12:00:00Z' }, 5_000],
    [
      'since its start while running',
      { duration_ms: null, started_at: '2025-03-04T12:09:00Z' },
      60_000,
    ],
    ['nothing before it starts', { duration_ms: null, started_at: null }, null],
  ])('a step lasts %s', (_, overrides, expected) => {
    expect(stepElapsedMs(step(overrides), now)).toBe(expected);
  });
});
