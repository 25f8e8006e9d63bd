import { describe, expect, it } from 'vitest';
import { deployment } from '../../../../test/deployment-fixtures';
import { otherRuns } from './get-environment-history';

describe('otherRuns', () => {
  it('keeps the order of the history, without the shown run', () => {
    const first = deployment();
    const shown = deployment();
    const last = deployment();
    expect(otherRuns([first, shown, last], shown.id)).toEqual([first, last]);
  });

  it('holds at most the 20 latest runs, however long the answer', () => {
    const history = Array.from({ length: 25 }, () => deployment());
    const cards = otherRuns(history, 'not among them');
    expect(cards).toHaveLength(20);
    expect(cards.at(-1)).toBe(history[19]);
  });
});
