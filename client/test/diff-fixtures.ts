import type { DiffHunk, DiffLine, FileDiff, PullRequestFile, ReviewThread } from '@vantor/contract';
import type { DiffSide } from '../core/vocabulary';
import { user } from './pull-request-fixtures';

/**
 * A hunk from patch-like lines (" context", "-removed", "+added", "\\ marker"), numbered from
 * the given starts, with its header written as the server writes it.
 */
export function hunk(
  oldStart: number,
  newStart: number,
  lines: readonly string[],
  changes: Partial<DiffHunk> = {},
): DiffHunk {
  let oldNumber = oldStart;
  let newNumber = newStart;
  const diffLines = lines.map((text): DiffLine => {
    const content = text.slice(1);
    switch (text[0]) {
      case '-':
        return {
          kind: 'removed',
          old_number: oldNumber++,
          new_number: null,
          content,
          segments: [],
        };
      case '+':
        return { kind: 'added', old_number: null, new_number: newNumber++, content, segments: [] };
      case '\\':
        return {
          kind: 'no_newline',
          old_number: null,
          new_number: null,
          content: content.trim(),
          segments: [],
        };
      default:
        return {
          kind: 'context',
          old_number: oldNumber++,
          new_number: newNumber++,
          content,
          segments: [],
        };
    }
  });
  const oldLines = oldNumber - oldStart;
  const newLines = newNumber - newStart;
  return {
    header: `@@ -${oldStart},${oldLines} +${newStart},${newLines} @@`,
    old_start: oldStart,
    old_lines: oldLines,
    new_start: newStart,
    new_lines: newLines,
    section: null,
    lines: diffLines,
    ...changes,
  };
}

export function fileDiff(hunks: readonly DiffHunk[], changes: Partial<FileDiff> = {}): FileDiff {
  const lines = hunks.flatMap((item) => item.lines);
  return {
    path: 'src/retry.ts',
    previous_path: null,
    status: 'modified',
    language: 'typescript',
    binary: false,
    additions: lines.filter((line) => line.kind === 'added').length,
    deletions: lines.filter((line) => line.kind === 'removed').length,
    hunks,
    truncated: false,
    ...changes,
  };
}

let fileCounter = 0;

export function changedFile(path: string, changes: Partial<PullRequestFile> = {}): PullRequestFile {
  fileCounter += 1;
  return {
    id: `20000000-0000-4000-8000-${String(fileCounter).padStart(12, '0')}`,
    pull_request_id: '10000000-0000-4000-8000-000000000001',
    path,
    previous_path: null,
    status: 'modified',
    additions: 1,
    deletions: 1,
    language: '',
    binary: false,
    patch: null,
    viewed: false,
    ...changes,
  };
}

let threadCounter = 0;

export function reviewThread(
  path: string,
  side: DiffSide,
  line: number,
  changes: Partial<ReviewThread> = {},
): ReviewThread {
  threadCounter += 1;
  const id = `30000000-0000-4000-8000-${String(threadCounter).padStart(12, '0')}`;
  return {
    id,
    pull_request_id: '10000000-0000-4000-8000-000000000001',
    path,
    line,
    side,
    resolved: false,
    comments: [
      {
        id: `40000000-0000-4000-8000-${String(threadCounter).padStart(12, '0')}`,
        thread_id: id,
        author: user('ines', 'Ines Ward'),
        body: `Comment ${threadCounter}`,
        suggestion: null,
        created_at: '2025-03-01T10:00:00Z',
      },
    ],
    created_at: '2025-03-01T10:00:00Z',
    ...changes,
  };
}
