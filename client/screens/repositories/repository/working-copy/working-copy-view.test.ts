import { describe, expect, it } from 'vitest';
import { viewAfterStatus, type WorkingCopyView } from './working-copy-view';

describe('viewAfterStatus', () => {
  it.each<[WorkingCopyView, number, number, WorkingCopyView]>([
    ['changes', 0, 1, 'conflicts'],
    ['history', 0, 3, 'conflicts'],
    // Once there, the user may leave the conflicts while they last.
    ['changes', 1, 2, 'changes'],
    ['history', 2, 1, 'history'],
    ['conflicts', 1, 0, 'changes'],
    ['history', 1, 0, 'history'],
    ['changes', 0, 0, 'changes'],
  ])('%s with %i conflicts, then %i', (view, before, after, expected) => {
    expect(viewAfterStatus(view, before, after)).toBe(expected);
  });
});
