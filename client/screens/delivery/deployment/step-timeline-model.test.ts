import { describe, expect, it } from 'vitest';
import { logLine, step } from '../../../test/deployment-fixtures';
import {
  linesByStep,
  linesOfStep,
  stepStartsOpen,
  stepStatusText,
  stepTime,
} from './step-timeline-model';

describe('linesByStep', () => {
  it('gives each step its own lines in log order and leaves out lines of no step', () => {
    const lines = [
      logLine({ step: 'Prepare', message: 'one' }),
      logLine({ step: null, message: 'runner note' }),
      logLine({ step: 'Deploy', message: 'two' }),
      logLine({ step: 'Prepare', message: 'three' }),
    ];
    const byStep = linesByStep(lines);
    const messages = (name: string) => linesOfStep(byStep, { name }).map((line) => line.message);
    expect(messages('Prepare')).toEqual(['one', 'three']);
    expect(messages('Deploy')).toEqual(['two']);
    expect(messages('Health check')).toEqual([]);
    expect([...byStep.values()].flat()).toHaveLength(3);
  });
});

describe('step texts', () => {
  it.each([
    [{ status: 'success', exit_code: 0 }, 'Success'],
    [{ status: 'failure', exit_code: 1 }, 'Failure · exit 1'],
    [{ status: 'failure', exit_code: 130 }, 'Failure · exit 130'],
    [{ status: 'running', exit_code: null }, 'Running'],
  ] as const)('%j reads %j', (fields, text) => {
    expect(stepStatusText(step(fields))).toBe(text);
  });

  const now = Date.parse('2025-03-04T12:01:05Z');
  it.each([
    [{ status: 'pending', duration_ms: null, started_at: null }, '—', 'muted'],
    [{ status: 'running', duration_ms: null, started_at: '2025-03-04T12:00:00Z' }, '1m 5s', 'info'],
    [{ status: 'success', duration_ms: 8_000 }, '8s', 'plain'],
    [{ status: 'failure', duration_ms: null }, '—', 'plain'],
  ] as const)('%j takes %j', (fields, text, tone) => {
    expect(stepTime(step(fields), now)).toEqual({ text, tone });
  });

  it.each([
    ['running', true],
    ['failure', true],
    ['success', false],
    ['pending', false],
    ['skipped', false],
  ] as const)('a %s step starts open: %s', (status, open) => {
    expect(stepStartsOpen({ status })).toBe(open);
  });
});
