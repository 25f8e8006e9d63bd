import { describe, expect, it } from 'vitest';
import { handleValues, splitLayout, topAfterKey } from './split-layout';

describe('the split between the diff and the deployments', () => {
  it.each<[string, number | null, boolean, number, ReturnType<typeof splitLayout>]>([
    ['unknown height', null, true, 0.566, { active: false }],
    ['a window under 900 px', 1000, false, 0.566, { active: false }],
    ['too little room for both', 495, true, 0.566, { active: false }],
    [
      'just enough room',
      496,
      true,
      0.566,
      { active: true, usable: 480, top: 260, min: 260, max: 260 },
    ],
    [
      'the stored ratio',
      1016,
      true,
      0.566,
      { active: true, usable: 1000, top: 566, min: 260, max: 780 },
    ],
    [
      'a ratio leaving the strip too little',
      1016,
      true,
      0.85,
      { active: true, usable: 1000, top: 780, min: 260, max: 780 },
    ],
    [
      'a ratio leaving the diff too little',
      1016,
      true,
      0.25,
      { active: true, usable: 1000, top: 260, min: 260, max: 780 },
    ],
  ])('with %s', (_case, height, tall, ratio, expected) => {
    expect(splitLayout(height, tall, ratio)).toEqual(expected);
  });

  it.each([
    ['ArrowUp', 500, 476],
    ['ArrowDown', 500, 524],
    ['ArrowUp', 270, 260],
    ['ArrowDown', 770, 780],
    ['Home', 500, 260],
    ['End', 500, 780],
    ['Enter', 300, 566],
    ['a', 500, null],
  ])('moves the handle with %s from %i to %s', (key, top, expected) => {
    expect(topAfterKey(key, top, 1000)).toBe(expected);
  });

  it('states the handle range and value as whole percentages', () => {
    const layout = splitLayout(716, true, 0.5);
    if (!layout.active) throw new Error('expected an active split');
    expect(handleValues(layout)).toEqual({ min: 37, max: 69, now: 50 });
  });
});
