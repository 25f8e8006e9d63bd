import { describe, expect, it } from 'vitest';
import { keptSelection } from './selection';

describe('keptSelection', () => {
  it.each<[string, string[], string | null, string | null]>([
    ['nothing without runs', [], 'a', null],
    ['the selection while it is kept', ['a', 'b'], 'b', 'b'],
    ['the first run once the selection is gone', ['a', 'b'], 'z', 'a'],
    ['the first run when nothing was selected', ['a', 'b'], null, 'a'],
  ])('keeps %s', (_, ids, selected, expected) => {
    expect(keptSelection(ids, selected)).toBe(expected);
  });
});
