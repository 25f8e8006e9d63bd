import type { DiffHunk, DiffLine, FileDiff } from '@vantor/contract';
import { contentOf, hunksOf, isChange, linesOf } from './diff-parts';
import { splitHunkHeader } from './hunk-header';
import { withWordMarks } from './word-marks';

/** One line of the diff as the viewer shows it. */
export interface DiffLineEntry {
  /** "{hunk index}:{line index}". */
  readonly key: string;
  readonly hunkIndex: number;
  /** With word-level segments filled in where they were computed. */
  readonly line: DiffLine;
  /** Its line in the model's `oldText`, or −1. */
  readonly oldIndex: number;
  /** Its line in the model's `newText`, or −1. */
  readonly newIndex: number;
}

export interface DiffModelHunk {
  readonly index: number;
  readonly ranges: string;
  readonly section: string;
  readonly lines: readonly DiffLineEntry[];
  /** Unchanged lines hidden above the hunk. */
  readonly gapBefore: number;
  /** Unchanged lines hidden below it; −1 after the last hunk, for the rest of the file. */
  readonly gapAfter: number;
}

/** A file's diff prepared for display. */
export interface DiffModel {
  readonly path: string;
  readonly language: string;
  readonly hunks: readonly DiffModelHunk[];
  /** The context and removed lines of every hunk, one per line. */
  readonly oldText: string;
  /** The context and added lines of every hunk, one per line. */
  readonly newText: string;
  readonly lineCount: number;
  /** The widest line, in columns with tabs stopping at multiples of 4. */
  readonly maxColumns: number;
}

const TAB_SIZE = 4;

/** Display columns of a line, each tab reaching the next multiple of the tab size. */
export function displayColumns(text: string): number {
  let columns = 0;
  for (const character of text) {
    columns = character === '\t' ? (Math.floor(columns / TAB_SIZE) + 1) * TAB_SIZE : columns + 1;
  }
  return columns;
}

const count = (value: unknown): number =>
  typeof value === 'number' && Number.isFinite(value) ? value : 0;

const hunkStart = (hunk: DiffHunk): number => count(hunk.old_start);
const hunkEnd = (hunk: DiffHunk): number => count(hunk.old_start) + count(hunk.old_lines);

function gapsOf(hunks: readonly DiffHunk[], index: number): [number, number] {
  const hunk = hunks[index] as DiffHunk;
  const previous = hunks[index - 1];
  const next = hunks[index + 1];
  const before = previous ? hunkStart(hunk) - hunkEnd(previous) : hunkStart(hunk) - 1;
  const after = next ? Math.max(0, hunkStart(next) - hunkEnd(hunk)) : -1;
  return [Math.max(0, before), after];
}

export function buildDiffModel(diff: FileDiff, language: string): DiffModel {
  const hunks = hunksOf(diff);
  const oldLines: string[] = [];
  const newLines: string[] = [];
  let lineCount = 0;
  let maxColumns = 0;
  const modelHunks = hunks.map((hunk, index): DiffModelHunk => {
    const lines = withWordMarks(linesOf(hunk)).map((line, lineIndex): DiffLineEntry => {
      const content = contentOf(line);
      maxColumns = Math.max(maxColumns, displayColumns(content));
      const inOld = line.kind === 'context' || line.kind === 'removed';
      const inNew = line.kind === 'context' || line.kind === 'added';
      if (inOld) oldLines.push(content);
      if (inNew) newLines.push(content);
      return {
        key: `${index}:${lineIndex}`,
        hunkIndex: index,
        line,
        oldIndex: inOld ? oldLines.length - 1 : -1,
        newIndex: inNew ? newLines.length - 1 : -1,
      };
    });
    lineCount += lines.length;
    const [gapBefore, gapAfter] = gapsOf(hunks, index);
    return { index, ...splitHunkHeader(hunk), lines, gapBefore, gapAfter };
  });
  return {
    path: diff.path,
    language,
    hunks: modelHunks,
    oldText: oldLines.join('\n'),
    newText: newLines.join('\n'),
    lineCount,
    maxColumns,
  };
}

/** Whether any line of the model is an addition or a removal. */
export function hasLineChanges(model: DiffModel): boolean {
  return model.hunks.some((hunk) => hunk.lines.some(({ line }) => isChange(line)));
}
