import type { DiffHunk, DiffLine, DiffSegment } from '../data/records';
import type { EditLine } from './edit-script';

const CONTEXT = 3;

interface NumberedLine {
  edit: EditLine;
  old: number | null;
  new: number | null;
  /** Lines of the old and new text before this one. */
  oldBefore: number;
  newBefore: number;
}

function numbered(script: EditLine[]): NumberedLine[] {
  let oldLine = 0;
  let newLine = 0;
  return script.map((edit) => {
    const oldBefore = oldLine;
    const newBefore = newLine;
    return {
      edit,
      old: edit.op === '+' ? null : ++oldLine,
      new: edit.op === '-' ? null : ++newLine,
      oldBefore,
      newBefore,
    };
  });
}

/** Runs of changes with up to three lines of context around each, as unified diffs cut them. */
export function hunksOf(
  script: EditLine[],
  section: RegExp | null,
  noNewlineAtEnd = false,
): DiffHunk[] {
  const lines = numbered(script);
  const headings = sectionHeadings(lines, section);
  const hunks: DiffHunk[] = [];
  let i = 0;
  while (i < lines.length) {
    if (lines[i]?.edit.op === ' ') {
      i++;
      continue;
    }
    const start = Math.max(0, i - CONTEXT);
    let end = i;
    // Extend while the next change is close enough for the contexts to touch.
    for (let j = i; j < lines.length; j++) {
      if (lines[j]?.edit.op !== ' ') end = j;
      else if (j - end > CONTEXT * 2) break;
    }
    const stop = Math.min(lines.length, end + CONTEXT + 1);
    hunks.push(hunkOf(lines, start, stop, headings[start] ?? null));
    i = stop;
  }
  const last = hunks[hunks.length - 1];
  if (noNewlineAtEnd && last && i === lines.length) {
    // The text comes without the patch's "\ " prefix: the line's kind stands for it.
    last.lines.push({
      kind: 'no_newline',
      old_number: null,
      new_number: null,
      content: 'No newline at end of file',
      segments: [],
    });
  }
  return hunks;
}

function hunkOf(
  lines: NumberedLine[],
  start: number,
  stop: number,
  heading: string | null,
): DiffHunk {
  const slice = lines.slice(start, stop);
  const oldCount = slice.filter((line) => line.old !== null).length;
  const newCount = slice.filter((line) => line.new !== null).length;
  const first = lines[start] as NumberedLine;
  const oldBefore = first.oldBefore;
  const newBefore = first.newBefore;
  const oldStart = oldCount === 0 ? oldBefore : oldBefore + 1;
  const newStart = newCount === 0 ? newBefore : newBefore + 1;
  const ranges = `@@ -${range(oldStart, oldCount)} +${range(newStart, newCount)} @@`;
  return {
    header: heading ? `${ranges} ${heading}` : ranges,
    old_start: oldStart,
    old_lines: oldCount,
    new_start: newStart,
    new_lines: newCount,
    section: heading,
    lines: withSegments(
      slice.map((line): DiffLine => ({
        kind: line.edit.op === '+' ? 'added' : line.edit.op === '-' ? 'removed' : 'context',
        old_number: line.old,
        new_number: line.new,
        content: line.edit.text,
        segments: [],
      })),
    ),
  };
}

function range(start: number, count: number): string {
  return count === 1 ? String(start) : `${start},${count}`;
}

/** For each line, the nearest line above it in the old text that opens a function or block. */
function sectionHeadings(lines: NumberedLine[], section: RegExp | null): (string | null)[] {
  const headings: (string | null)[] = [];
  let current: string | null = null;
  for (const line of lines) {
    headings.push(current);
    if (section && line.old !== null && section.test(line.edit.text)) {
      current = line.edit.text.trim().slice(0, 80);
    }
  }
  return headings;
}

/** Marks the changed words of each removed line paired with the added line at the same offset. */
function withSegments(lines: DiffLine[]): DiffLine[] {
  let i = 0;
  while (i < lines.length) {
    const removedStart = i;
    while (lines[i]?.kind === 'removed') i++;
    const addedStart = i;
    while (lines[i]?.kind === 'added') i++;
    const removed = addedStart - removedStart;
    if (removed > 0 && removed === i - addedStart) {
      for (let k = 0; k < removed; k++) {
        const before = lines[removedStart + k] as DiffLine;
        const after = lines[addedStart + k] as DiffLine;
        const marks = wordChanges(before.content, after.content);
        if (marks) {
          before.segments = marks.before;
          after.segments = marks.after;
        }
      }
    }
    if (i === removedStart) i++;
  }
  return lines;
}

function wordChanges(
  before: string,
  after: string,
): { before: DiffSegment[]; after: DiffSegment[] } | null {
  const a = before.match(/\w+|\s+|[^\w\s]/g) ?? [];
  const b = after.match(/\w+|\s+|[^\w\s]/g) ?? [];
  let prefix = 0;
  while (prefix < a.length && prefix < b.length && a[prefix] === b[prefix]) prefix++;
  let suffix = 0;
  while (
    suffix < a.length - prefix &&
    suffix < b.length - prefix &&
    a[a.length - 1 - suffix] === b[b.length - 1 - suffix]
  ) {
    suffix++;
  }
  if (prefix === 0 && suffix === 0) return null;
  const split = (tokens: string[]): DiffSegment[] =>
    [
      { text: tokens.slice(0, prefix).join(''), emphasis: false },
      { text: tokens.slice(prefix, tokens.length - suffix).join(''), emphasis: true },
      { text: tokens.slice(tokens.length - suffix).join(''), emphasis: false },
    ].filter((segment) => segment.text !== '');
  return { before: split(a), after: split(b) };
}
