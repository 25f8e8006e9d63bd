import { Circle } from 'lucide-react';
import { describe, expect, it } from 'vitest';
import type { PaletteItem } from './palette-item';
import { filterItems, matchItem, matchText } from './palette-match';

const item = (title: string, extra: Partial<PaletteItem> = {}): PaletteItem => ({
  id: title,
  title,
  group: 'Application',
  icon: Circle,
  perform: () => undefined,
  ...extra,
});

describe('matchText', () => {
  it.each([
    // query, text, score, positions
    ['', 'Anything', 0, []],
    ['push', 'Push', 82, [0, 1, 2, 3]],
    ['  PUSH ', 'Push', 82, [0, 1, 2, 3]],
    // Contiguous, not at the start but at a word start: 40 + 14 + 2×4 − 0.4×6.
    ['depl', 'Go to Deployments', 59.6, [6, 7, 8, 9]],
    // Contiguous inside a word: 40 + 2×3 − 0.4×1.
    ['ush', 'Push', 45.6, [1, 2, 3]],
    // Subsequence: the blank after four skipped letters costs 4.8; "b" after the blank starts a word.
    ['sw br', 'Switch branch', 65.2, [0, 1, 6, 7, 8]],
    // A capital after a lower-case letter starts a word: "D" earns 14, less 3.6 for the skip.
    ['gd', 'goToDeployments', 36.4, [0, 4]],
    // The skip penalty stops at 10 however far the next letter is.
    ['ab', 'a-----------------b', 30, [0, 18]],
    ['ab', 'a-----b', 30 + 10 - 1.2 * 5, [0, 6]],
  ])('%j in %j scores %d', (query, text, score, positions) => {
    const match = matchText(query, text);
    expect(match?.score).toBeCloseTo(score, 5);
    expect(match?.positions).toEqual(positions);
  });

  it.each([
    ['longer than the text', 'pushes', 'Push'],
    ['a letter the text lacks', 'pz', 'Push'],
    ['letters out of order', 'hp', 'Push'],
  ])('does not match %s', (_case, query, text) => {
    expect(matchText(query, text)).toBeNull();
  });

  it('keeps positions on the text when a letter grows as it is lower-cased', () => {
    // "İ" lower-cases to two code units as a whole string; the marks must not shift.
    expect(matchText('stan', 'İstanbul')?.positions).toEqual([1, 2, 3, 4]);
  });
});

describe('matchItem', () => {
  it('takes the weighted subtitle or keyword score when it beats the title, without marks', () => {
    const deploy = item('Deploy', { subtitle: 'Trigger a release', keywords: ['ship'] });
    expect(matchItem('ship', deploy)).toMatchObject({ score: 82 * 0.5, positions: [] });
    expect(matchItem('trigger', deploy)?.score).toBeCloseTo((60 + 14 + 14) * 0.6, 5);
    // The title still marks its letters when a keyword scores higher.
    const logout = item('Logout', { subtitle: 'Out of this session' });
    expect(matchItem('out', logout)).toMatchObject({ score: 80 * 0.6, positions: [3, 4, 5] });
    // A title that scores higher keeps its own score.
    const upload = item('Push', { keywords: ['upload'] });
    expect(matchItem('u', upload)?.score).toBeCloseTo(40 + 2 - 0.4, 5);
  });

  it('does not match when neither title, subtitle nor keyword does', () => {
    expect(matchItem('zz', item('Push', { subtitle: 'to origin', keywords: ['sync'] }))).toBeNull();
  });
});

describe('filterItems', () => {
  const items = ['Alpha beta', 'Beta', 'Gamma', 'beta max', 'Abet'].map((title) => item(title));

  it('keeps the matches best first, equal scores in list order, cut to the limit', () => {
    const titles = (limit?: number) =>
      filterItems('beta', items, limit).map((row) => row.item.title);
    expect(titles()).toEqual(['Beta', 'beta max', 'Alpha beta']);
    expect(titles(2)).toEqual(['Beta', 'beta max']);
  });

  it('keeps every item in order for an empty query', () => {
    expect(filterItems(' ', items).map((row) => row.item.title)).toEqual(
      items.map((entry) => entry.title),
    );
  });
});
