import type { DiffLineEntry } from './diff-model';
import type { DiffRow } from './diff-rows';

/** Which code cell of a row: the one cell of a unified row, or a half of a split row. */
export type FindCell = 'line' | 'left' | 'right';

export interface FindMatch {
  readonly rowIndex: number;
  readonly rowKey: string;
  readonly cell: FindCell;
  readonly start: number;
  readonly end: number;
}

const escapeRegExp = (text: string): string => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

function cellsOf(row: DiffRow): [FindCell, DiffLineEntry | null][] {
  if (row.type === 'unified') return [['line', row.entry]];
  if (row.type === 'split')
    return [
      ['left', row.left],
      ['right', row.right],
    ];
  return [];
}

/**
 * Every occurrence of the text in the code of the line rows, left to right and cell by cell,
 * without overlaps; case-insensitive unless asked. The end-of-file marker is not code and is
 * not searched.
 */
export function findMatches(
  rows: readonly DiffRow[],
  text: string,
  matchCase: boolean,
): FindMatch[] {
  if (text === '') return [];
  const pattern = new RegExp(escapeRegExp(text), matchCase ? 'gu' : 'giu');
  const matches: FindMatch[] = [];
  rows.forEach((row, rowIndex) => {
    for (const [cell, entry] of cellsOf(row)) {
      if (!entry || entry.line.kind === 'no_newline') continue;
      const content = typeof entry.line.content === 'string' ? entry.line.content : '';
      for (const found of content.matchAll(pattern)) {
        matches.push({
          rowIndex,
          rowKey: row.key,
          cell,
          start: found.index,
          end: found.index + found[0].length,
        });
      }
    }
  });
  return matches;
}

/** One match inside a cell, with its place in the whole list. */
export interface CellMatch {
  readonly start: number;
  readonly end: number;
  readonly index: number;
}

export const cellKey = (rowKey: string, cell: FindCell): string => `${rowKey}|${cell}`;

/** The matches grouped by the cell they are in, for drawing them. */
export function matchesByCell(matches: readonly FindMatch[]): Map<string, CellMatch[]> {
  const map = new Map<string, CellMatch[]>();
  matches.forEach(({ rowKey, cell, start, end }, index) => {
    const key = cellKey(rowKey, cell);
    const list = map.get(key);
    const match = { start, end, index };
    if (list) list.push(match);
    else map.set(key, [match]);
  });
  return map;
}

/** The index of the match after stepping by `step`, wrapping around; 0 when there are none. */
export function stepMatch(current: number, step: number, total: number): number {
  if (total <= 0) return 0;
  return (((current + step) % total) + total) % total;
}
