import { describe, expect, it } from 'vitest';
import type { DiffLine } from '@vantor/contract';
import { hunk } from '../../../test/diff-fixtures';
import { markedRanges, withWordMarks, wordMarks } from './word-marks';

const marked = (segments: readonly { text: string; emphasis: boolean }[] | undefined) =>
  (segments ?? []).filter((segment) => segment.emphasis).map((segment) => segment.text);

describe('word marks of a changed pair', () => {
  it.each([
    ['one number', 'const retries = 3;', 'const retries = 5;', ['3'], ['5']],
    ['a renamed call', 'await fetchUser(id);', 'await loadUser(id);', ['fetchUser'], ['loadUser']],
    ['a word inserted', 'let total = a;', 'let total = a + b;', [], [' + b']],
    [
      'a word removed',
      'return cache.get(key) ?? fallback;',
      'return cache.get(key);',
      [' ?? fallback'],
      [],
    ],
    ['re-indented', '  x();', '    x();', ['  '], ['    ']],
    // 12 of 18 characters: two thirds are still worth marking.
    ['most of a short line', 'xy.abcdef', 'xy.ghijkl', ['abcdef'], ['ghijkl']],
  ])('marks only the changed middle: %s', (_case, removed, added, oldMarks, newMarks) => {
    const marks = wordMarks(removed, added);
    expect(marked(marks?.removed)).toEqual(oldMarks);
    expect(marked(marks?.added)).toEqual(newMarks);
    // Segments always spell out the whole line.
    expect(marks?.removed.map((s) => s.text).join('')).toBe(removed);
    expect(marks?.added.map((s) => s.text).join('')).toBe(added);
  });

  it.each([
    ['entirely different lines', 'import { a } from "b";', 'export default 42'],
    ['equal lines', 'same();', 'same();'],
    ['a line over 600 characters', `x = "${'a'.repeat(600)}";`, `x = "${'b'.repeat(600)}";`],
    // 16 of 20 characters would be marked.
    ['marks over three quarters of the pair', 'x.abcdefgh', 'x.ijklmnop'],
  ])('gives no marks for %s', (_case, removed, added) => {
    expect(wordMarks(removed, added)).toBeNull();
  });

  it('keeps a line whose middle is empty as one unmarked piece', () => {
    expect(wordMarks('run(a);', 'run(a, b);')?.removed).toEqual([
      { text: 'run(a);', emphasis: false },
    ]);
  });
});

describe('word marks in a hunk', () => {
  const contents = (lines: readonly DiffLine[]) => lines.map((line) => marked(line.segments));

  it('pairs each run of removed lines with the added lines after it, in order', () => {
    const lines = hunk(1, 1, [
      ' keep();',
      '-const a = 1;',
      '-const b = 2;',
      '+const a = 10;',
      '+const b = 20;',
      '+const c = 30;',
      ' keep();',
    ]).lines;
    expect(contents(withWordMarks(lines))).toEqual([[], ['1'], ['2'], ['10'], ['20'], [], []]);
  });

  it('does not pair removed lines with added lines of another run', () => {
    const lines = hunk(1, 1, ['-const a = 1;', ' keep();', '+const a = 2;']).lines;
    expect(withWordMarks(lines)).toBe(lines);
  });

  it('leaves a pair alone when the server marked either line', () => {
    const [removed, added] = hunk(1, 1, ['-const a = 1;', '+const a = 2;']).lines as [
      DiffLine,
      DiffLine,
    ];
    const server = { ...added, segments: [{ text: 'const a = 2;', emphasis: true }] };
    expect(withWordMarks([removed, server])).toEqual([removed, server]);
  });
});

describe('marked ranges', () => {
  it('turns emphasised segments into character ranges of the line', () => {
    expect(
      markedRanges([
        { text: 'const ', emphasis: false },
        { text: 'a', emphasis: true },
        { text: ' = ', emphasis: false },
        { text: '10', emphasis: true },
      ]),
    ).toEqual([
      [6, 7],
      [10, 12],
    ]);
  });
});
