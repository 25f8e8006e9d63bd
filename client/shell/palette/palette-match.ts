import type { PaletteItem, PaletteRow } from './palette-item';

export interface TextMatch {
  readonly score: number;
  /** Positions of the matched characters in the text. */
  readonly positions: readonly number[];
}

const WORD_BREAKS = new Set(['-', '_', '/', '.', ':', '#']);

const isUpper = (char: string) => char !== char.toLowerCase() && char === char.toUpperCase();

function isWordStart(text: string, index: number): boolean {
  if (index === 0) return true;
  const before = text.charAt(index - 1);
  if (/\s/.test(before) || WORD_BREAKS.has(before)) return true;
  return !isUpper(before) && isUpper(text.charAt(index));
}

/**
 * Lower-cases one code unit at a time, so that every position in the result is the same
 * position in the text (a few letters grow when lower-cased as a whole string).
 */
function lowerAligned(text: string): string {
  let lower = '';
  for (const char of text.split('')) {
    const folded = char.toLowerCase();
    lower += folded.length === 1 ? folded : char;
  }
  return lower;
}

const range = (start: number, length: number) => Array.from({ length }, (_, i) => start + i);

/** How well `query` matches `text`, or null when it does not. An empty query matches anything. */
export function matchText(query: string, text: string): TextMatch | null {
  const needle = lowerAligned(query.trim());
  if (needle === '') return { score: 0, positions: [] };
  if (needle.length > text.length) return null;
  const haystack = lowerAligned(text);

  const at = haystack.indexOf(needle);
  if (at !== -1) {
    const score =
      (at === 0 ? 60 : 40) + (isWordStart(text, at) ? 14 : 0) + 2 * needle.length - 0.4 * at;
    return { score, positions: range(at, needle.length) };
  }

  const positions: number[] = [];
  let score = 0;
  let previous = -1;
  for (const [i, char] of needle.split('').entries()) {
    const found = haystack.indexOf(char, previous + 1);
    if (found === -1) return null;
    score += 2;
    if (isWordStart(text, found)) score += 14;
    if (found === previous + 1) score += 8;
    else if (i > 0) score -= Math.min(10, 1.2 * (found - previous - 1));
    positions.push(found);
    previous = found;
  }
  return { score: score - 0.4 * (positions[0] ?? 0), positions };
}

export interface ItemMatch extends PaletteRow {
  readonly score: number;
}

/**
 * The best of the title, the subtitle (weighted 0.6) and the keywords (0.5); the highlight is
 * always the title's, so a row found by a keyword shows no marks.
 */
export function matchItem(query: string, item: PaletteItem): ItemMatch | null {
  const title = matchText(query, item.title);
  let best = title?.score ?? null;
  const consider = (text: string | undefined, weight: number) => {
    if (text === undefined) return;
    const match = matchText(query, text);
    if (match && (best === null || match.score * weight > best)) best = match.score * weight;
  };
  consider(item.subtitle, 0.6);
  for (const keyword of item.keywords ?? []) consider(keyword, 0.5);
  if (best === null) return null;
  return { item, score: best, positions: title?.positions ?? [] };
}

/** The matching items, best first (ties keep their order), at most `limit`. */
export function filterItems(
  query: string,
  items: readonly PaletteItem[],
  limit = Infinity,
): PaletteRow[] {
  const matches = items
    .map((item) => matchItem(query, item))
    .filter((match): match is ItemMatch => match !== null);
  // Array.prototype.sort is stable, so equal scores keep the list's order.
  matches.sort((a, b) => b.score - a.score);
  return matches.slice(0, limit).map(({ item, positions }) => ({ item, positions }));
}
