import { Rng } from '../data/prng';
import type { DiffLine, FileDiff } from '../data/records';
import type { FileRow } from '../data/rows';
import { CODE_SAMPLES } from './code-samples';
import type { DiffRecipe } from './diff-recipe';
import { editScriptOf } from './edit-script';
import { hunksOf } from './hunks';

/** Diffs longer than this are cut short and marked `truncated`. */
export const MAX_DIFF_LINES = 20_000;

const SECTION_OF_GENERATED = /^export const\b|^\s*"packages": \{$/;

export function changeCounts(recipe: DiffRecipe): { additions: number; deletions: number } {
  let additions = 0;
  let deletions = 0;
  for (const line of editScriptOf(recipe)) {
    if (line.op === '+') additions++;
    else if (line.op === '-') deletions++;
  }
  return { additions, deletions };
}

function sectionOf(recipe: DiffRecipe): RegExp | null {
  if (recipe.source === 'binary') return null;
  if (recipe.source === 'fixtures' || recipe.source === 'lockfile') return SECTION_OF_GENERATED;
  return CODE_SAMPLES[recipe.source].section;
}

export function buildFileDiff(file: FileRow, maxLines = MAX_DIFF_LINES): FileDiff {
  const script = editScriptOf(file.diff);
  // Now and then a new file ends without a final newline, as real ones do.
  const noNewline = file.diff.status === 'added' && new Rng(`${file.diff.seed}/eol`).chance(0.2);
  let hunks = hunksOf(script, sectionOf(file.diff), noNewline);
  let truncated = false;
  let lines = 0;
  const kept = [];
  for (const hunk of hunks) {
    if (lines + hunk.lines.length > maxLines) {
      truncated = true;
      break;
    }
    lines += hunk.lines.length;
    kept.push(hunk);
  }
  hunks = kept;
  return {
    path: file.path,
    previous_path: file.previous_path,
    status: file.status,
    language: file.language,
    binary: file.binary,
    additions: file.additions,
    deletions: file.deletions,
    hunks,
    truncated,
  };
}

const PATCH_MARKS: Record<DiffLine['kind'], string> = {
  context: ' ',
  added: '+',
  removed: '-',
  no_newline: '\\ ',
};

/** The raw unified diff of a small file; large ones are left to the structured diff. */
export function patchOf(file: FileRow, diff: FileDiff): string | null {
  if (diff.binary || diff.truncated) return null;
  const size = diff.hunks.reduce((sum, hunk) => sum + hunk.lines.length, 0);
  if (size > 400) return null;
  const from = file.status === 'added' ? '/dev/null' : `a/${file.previous_path ?? file.path}`;
  const to = file.status === 'deleted' ? '/dev/null' : `b/${file.path}`;
  const text = [`--- ${from}`, `+++ ${to}`];
  for (const hunk of diff.hunks) {
    text.push(hunk.header);
    for (const line of hunk.lines) {
      text.push(`${PATCH_MARKS[line.kind]}${line.content}`);
    }
  }
  return `${text.join('\n')}\n`;
}

/** Recently built diffs, so that a client paging through one large file does not rebuild it. */
export class DiffCache {
  private readonly entries = new Map<string, FileDiff>();

  constructor(private readonly capacity = 16) {}

  get(file: FileRow): FileDiff {
    const cached = this.entries.get(file.id);
    if (cached) {
      this.entries.delete(file.id);
      this.entries.set(file.id, cached);
      return cached;
    }
    const diff = buildFileDiff(file);
    this.entries.set(file.id, diff);
    if (this.entries.size > this.capacity) {
      const oldest = this.entries.keys().next().value;
      if (oldest !== undefined) this.entries.delete(oldest);
    }
    return diff;
  }

  clear(): void {
    this.entries.clear();
  }
}
