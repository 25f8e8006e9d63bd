import { describe, expect, it } from 'vitest';
import { overviewLayout } from './overview-layout';

describe('overviewLayout', () => {
  it.each([
    [900, 'three-columns'],
    [660, 'three-columns'],
    [659, 'two-columns'],
    [430, 'two-columns'],
    [429, 'one-column'],
    [0, 'one-column'],
  ])('lays out a body %i px wide in %s', (width, layout) => {
    expect(overviewLayout(width)).toBe(layout);
  });
});
