import type { LineTokens, TokenKind } from '../syntax';
import type { CellMatch } from './find-matches';

/** A run of a line's text drawn one way. */
export interface CodePiece {
  readonly start: number;
  readonly end: number;
  readonly kind: TokenKind;
  /** Inside a word-level change mark. */
  readonly marked: boolean;
  /** Outside any find match, inside one, or inside the current one. */
  readonly match: 'none' | 'match' | 'current';
}

/**
 * The line cut at every token start, mark boundary and match boundary, each piece with what
 * covers it. Ranges are [start, end) and sorted; the cursors only move forward.
 */
export function codePieces(
  length: number,
  tokens: LineTokens,
  marks: readonly (readonly [number, number])[],
  matches: readonly CellMatch[],
  currentMatch: number,
): CodePiece[] {
  if (length === 0) return [];
  const cuts = new Set<number>([0, length]);
  for (const token of tokens) cuts.add(token.start);
  for (const [start, end] of marks) cuts.add(start).add(end);
  for (const match of matches) cuts.add(match.start).add(match.end);
  const points = [...cuts].filter((at) => at >= 0 && at <= length).sort((a, b) => a - b);

  const pieces: CodePiece[] = [];
  let token = 0;
  let mark = 0;
  let found = 0;
  for (let i = 0; i + 1 < points.length; i++) {
    const start = points[i] as number;
    const end = points[i + 1] as number;
    while (token + 1 < tokens.length && (tokens[token + 1]?.start ?? Infinity) <= start) token++;
    while (mark < marks.length && (marks[mark]?.[1] ?? 0) <= start) mark++;
    while (found < matches.length && (matches[found]?.end ?? 0) <= start) found++;
    const runningToken = tokens[token];
    const kind = runningToken && runningToken.start <= start ? runningToken.kind : 'plain';
    const inMark = (marks[mark]?.[0] ?? Infinity) <= start;
    const inMatch = matches[found];
    const match =
      inMatch && inMatch.start <= start
        ? inMatch.index === currentMatch
          ? 'current'
          : 'match'
        : 'none';
    pieces.push({ start, end, kind, marked: inMark, match });
  }
  return pieces;
}
