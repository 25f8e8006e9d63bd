import type { DiffLine, DiffSegment } from '@vantor/contract';
import { contentOf, forEachChangeRun, segmentsOf } from './diff-parts';

/** Lines longer than this are not compared word by word. */
export const WORD_MARK_MAX_LENGTH = 600;
/** Marks covering more than this share of a pair's characters say nothing useful. */
const MAX_MARKED_SHARE = 0.75;

/** Runs of word characters, runs of whitespace, or any single other character. */
const WORD_TOKEN = /[\p{L}\p{N}_$]+|\s+|[^]/gu;

function wordTokens(text: string): string[] {
  return text.match(WORD_TOKEN) ?? [];
}

const length = (tokens: readonly string[]): number =>
  tokens.reduce((sum, token) => sum + token.length, 0);

function piecesOf(before: string, middle: string, after: string): DiffSegment[] {
  if (middle === '') return [{ text: before + after, emphasis: false }];
  return [
    { text: before, emphasis: false },
    { text: middle, emphasis: true },
    { text: after, emphasis: false },
  ].filter((piece) => piece.text !== '');
}

/**
 * The changed middle of a removed line and of the added line that replaced it, as segments of
 * each; null when the lines should carry no marks (too long, equal, or too different).
 */
export function wordMarks(
  removed: string,
  added: string,
): { removed: DiffSegment[]; added: DiffSegment[] } | null {
  if (removed.length > WORD_MARK_MAX_LENGTH || added.length > WORD_MARK_MAX_LENGTH) return null;
  if (removed === added) return null;
  const before = wordTokens(removed);
  const after = wordTokens(added);
  let lead = 0;
  while (lead < before.length && lead < after.length && before[lead] === after[lead]) lead++;
  let trail = 0;
  while (
    trail < before.length - lead &&
    trail < after.length - lead &&
    before[before.length - 1 - trail] === after[after.length - 1 - trail]
  ) {
    trail++;
  }
  const split = (tokens: string[]) => ({
    head: tokens.slice(0, lead).join(''),
    middle: tokens.slice(lead, tokens.length - trail).join(''),
    tail: tokens.slice(tokens.length - trail).join(''),
  });
  const old = split(before);
  const next = split(after);
  if (old.middle === '' && next.middle === '') return null;
  const marked = old.middle.length + next.middle.length;
  if (marked > MAX_MARKED_SHARE * (length(before) + length(after))) return null;
  return {
    removed: piecesOf(old.head, old.middle, old.tail),
    added: piecesOf(next.head, next.middle, next.tail),
  };
}

/**
 * The hunk's lines with word-level segments on each removed line paired, in order, with an
 * added line of the same run; lines that already carry segments from the server keep them.
 */
export function withWordMarks(lines: readonly DiffLine[]): readonly DiffLine[] {
  let result: DiffLine[] | null = null;
  forEachChangeRun(lines, (start, removed, added) => {
    const pairs = Math.min(removed.length, added.length);
    for (let i = 0; i < pairs; i++) {
      const old = removed[i] as DiffLine;
      const next = added[i] as DiffLine;
      if (segmentsOf(old).length > 0 || segmentsOf(next).length > 0) continue;
      const marks = wordMarks(contentOf(old), contentOf(next));
      if (!marks) continue;
      result ??= [...lines];
      result[start + i] = { ...old, segments: marks.removed };
      result[start + removed.length + i] = { ...next, segments: marks.added };
    }
  });
  return result ?? lines;
}

/** The [start, end) character ranges of a line's emphasised segments. */
export function markedRanges(segments: readonly DiffSegment[]): [number, number][] {
  const ranges: [number, number][] = [];
  let at = 0;
  for (const segment of segments) {
    const text = typeof segment.text === 'string' ? segment.text : '';
    if (segment.emphasis && text !== '') ranges.push([at, at + text.length]);
    at += text.length;
  }
  return ranges;
}
