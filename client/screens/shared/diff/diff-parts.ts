import type { DiffHunk, DiffLine, DiffSegment, FileDiff } from '@vantor/contract';
import { listOrEmpty } from '../pull-requests/pull-request-parts';

// Diffs arrive unvalidated: a missing list reads as empty and missing text as "", so a
// malformed answer shows less rather than breaking the viewer.

export const hunksOf = (diff: Pick<FileDiff, 'hunks'>): readonly DiffHunk[] =>
  listOrEmpty(diff.hunks);

export const linesOf = (hunk: Pick<DiffHunk, 'lines'>): readonly DiffLine[] =>
  listOrEmpty(hunk.lines);

export const segmentsOf = (line: Pick<DiffLine, 'segments'>): readonly DiffSegment[] =>
  listOrEmpty(line.segments);

export function contentOf(line: Pick<DiffLine, 'content'>): string {
  const content: unknown = line.content;
  return typeof content === 'string' ? content : '';
}

/** Whether the line is one of the changes rather than context or the end-of-file marker. */
export const isChange = (line: Pick<DiffLine, 'kind'>): boolean =>
  line.kind === 'added' || line.kind === 'removed';

/**
 * Calls `visit` for each run of removed lines followed directly by a run of added lines, with
 * the index of the run's first line.
 */
export function forEachChangeRun(
  lines: readonly DiffLine[],
  visit: (start: number, removed: readonly DiffLine[], added: readonly DiffLine[]) => void,
): void {
  let index = 0;
  while (index < lines.length) {
    if (lines[index]?.kind !== 'removed') {
      index++;
      continue;
    }
    const start = index;
    while (lines[index]?.kind === 'removed') index++;
    const middle = index;
    while (lines[index]?.kind === 'added') index++;
    if (index > middle) visit(start, lines.slice(start, middle), lines.slice(middle, index));
  }
}
