import { describe, expect, it } from 'vitest';
import { layoutTransition, listItemPreset, listStaggerDelay, motionPreset } from './motion';

describe('motion', () => {
  it.each([
    [0, 0],
    [1, 0.04],
    [7, 0.28],
    [8, 0],
    [-1, 0],
  ])('item %i waits %s s', (index, delay) => {
    expect(listStaggerDelay(index, false)).toBeCloseTo(delay);
  });

  it('enters a route from 4 px below in 120 ms', () => {
    const route = motionPreset('route', false);
    expect(route.initial).toEqual({ opacity: 0, y: 4 });
    expect(route.animate.transition).toMatchObject({ duration: 0.12 });
    expect(route.exit.transition).toMatchObject({ duration: 0.09 });
  });

  it('turns every transition into an instant fade and drops staggers under reduced motion', () => {
    for (const name of ['route', 'panel', 'overlay', 'listItem', 'exit'] as const) {
      const preset = motionPreset(name, true);
      expect(preset.initial).toEqual({ opacity: 0 });
      expect(preset.animate.transition).toEqual({ duration: 0 });
      expect(preset.exit.transition).toEqual({ duration: 0 });
    }
    expect(listStaggerDelay(3, true)).toBe(0);
    expect(listItemPreset(3, true).animate.transition).toEqual({ duration: 0 });
    expect(layoutTransition(true)).toEqual({ duration: 0 });
  });

  it('delays a list item by its stagger', () => {
    expect(listItemPreset(3, false).animate.transition).toMatchObject({
      duration: 0.12,
      delay: 0.12,
    });
  });
});
