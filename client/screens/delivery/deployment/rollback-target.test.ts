import { describe, expect, it } from 'vitest';
import { deployment } from '../../../test/deployment-fixtures';
import { rollbackDestination, rollbackTarget } from './rollback-target';

const at = (hour: number) => `2025-03-04T${String(hour).padStart(2, '0')}:00:00Z`;

const shown = deployment({
  id: 'shown',
  started_at: at(12),
  previous_commit_sha: 'prev000000000000000000000000000000000000',
});
const run = (id: string, hour: number, overrides: Parameters<typeof deployment>[0] = {}) =>
  deployment({ id, started_at: at(hour), commit_sha: `${id}-sha`, ...overrides });

describe('rollbackTarget', () => {
  it('prefers the run of the previous commit over a newer successful run', () => {
    const previous = run('previous', 8, { commit_sha: shown.previous_commit_sha! });
    const newer = run('newer', 10);
    expect(rollbackTarget(shown, [newer, previous])?.id).toBe('previous');
  });

  it('takes the latest earlier successful run when none deployed the previous commit', () => {
    const history = [run('old', 6), run('latest', 11), run('middle', 9)];
    expect(rollbackTarget(shown, history)?.id).toBe('latest');
  });

  it.each([
    ['the shown run itself', [{ ...shown, started_at: at(8) }]],
    [
      'runs that did not succeed',
      [run('failed', 9, { status: 'failed' }), run('gone', 8, { status: 'rolled_back' })],
    ],
    ['runs that started at the same time or later', [run('same', 12), run('later', 13)]],
    [
      'runs whose start does not parse',
      [run('odd', 0, { started_at: 'soon', created_at: 'soon' })],
    ],
  ])('never returns to %s', (_, history) => {
    expect(rollbackTarget(shown, history)).toBeNull();
  });

  it('places a run that has not started by its creation', () => {
    const queuedEarlier = run('created', 0, { started_at: null, created_at: at(7) });
    expect(rollbackTarget(shown, [queuedEarlier])?.id).toBe('created');
  });
});

describe('rollbackDestination', () => {
  it.each([
    [
      'a target run',
      run('t', 8, { short_sha: 'abc1234', branch: 'release' }),
      'prev000',
      'abc1234',
      'release',
    ],
    ['only the previous commit', null, 'prev000000000000', 'prev000', 'main'],
    ['neither', null, null, null, 'main'],
  ])('with %s', (_, target, previous, sha, branch) => {
    const current = { branch: 'main', previous_commit_sha: previous };
    expect(rollbackDestination(current, target)).toEqual({ sha, branch });
  });
});
