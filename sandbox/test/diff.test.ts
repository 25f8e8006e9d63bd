import { describe, expect, it } from 'vitest';
import type { FileChangeStatus } from '@vantor/contract';
import type { FileRow } from '../src/data/rows';
import { CODE_SAMPLES, type SampleName } from '../src/diff/code-samples';
import type { DiffRecipe } from '../src/diff/diff-recipe';
import { buildFileDiff, changeCounts, patchOf } from '../src/diff/diff-generator';

function file(diff: DiffRecipe): FileRow {
  const { additions, deletions } = changeCounts(diff);
  return {
    id: 'file',
    pull_request_id: 'pr',
    path: 'src/example',
    previous_path: null,
    status: diff.status,
    additions,
    deletions,
    language: 'typescript',
    binary: diff.source === 'binary',
    diff,
  };
}

const STATUSES: FileChangeStatus[] = ['modified', 'added', 'deleted', 'renamed'];
const RECIPES: DiffRecipe[] = (Object.keys(CODE_SAMPLES) as SampleName[]).flatMap((source) =>
  STATUSES.flatMap((status) =>
    Array.from({ length: 6 }, (_, n) => ({
      source,
      status,
      seed: `${source}-${status}-${n}`,
      size: 0,
    })),
  ),
);

describe('generated diffs', () => {
  it('number every line consistently with the hunk header, for every sample and kind of change', () => {
    for (const recipe of RECIPES) {
      const diff = buildFileDiff(file(recipe));
      let added = 0;
      let removed = 0;
      for (const hunk of diff.hunks) {
        const lines = hunk.lines.filter((line) => line.kind !== 'no_newline');
        const olds = lines.filter((line) => line.kind !== 'added').map((line) => line.old_number);
        const news = lines.filter((line) => line.kind !== 'removed').map((line) => line.new_number);
        expect(olds.length, recipe.seed).toBe(hunk.old_lines);
        expect(news.length, recipe.seed).toBe(hunk.new_lines);
        expect(olds, recipe.seed).toEqual(olds.map((_, i) => hunk.old_start + i));
        expect(news, recipe.seed).toEqual(news.map((_, i) => hunk.new_start + i));
        expect(hunk.header.startsWith('@@ -'), recipe.seed).toBe(true);
        added += lines.filter((line) => line.kind === 'added').length;
        removed += lines.filter((line) => line.kind === 'removed').length;
        for (const line of lines) {
          if (line.segments.length > 0)
            expect(line.segments.map((s) => s.text).join('')).toBe(line.content);
        }
      }
      expect([added, removed], recipe.seed).toEqual([diff.additions, diff.deletions]);
    }
  });

  it('are the same every time they are built from one recipe', () => {
    const recipe: DiffRecipe = { source: 'go', status: 'modified', seed: 'again', size: 0 };
    expect(buildFileDiff(file(recipe))).toEqual(buildFileDiff(file(recipe)));
  });

  it('write a new file as one hunk from nothing, and mark changed words of a changed line', () => {
    const added = buildFileDiff(file({ source: 'rust', status: 'added', seed: 'new', size: 0 }));
    expect(added.hunks).toHaveLength(1);
    expect(added.hunks[0]?.header).toMatch(/^@@ -0,0 \+1,\d+ @@$/);

    const changed = RECIPES.map((recipe) => buildFileDiff(file(recipe)))
      .flatMap((diff) => diff.hunks.flatMap((hunk) => hunk.lines))
      .filter((line) => line.segments.some((segment) => segment.emphasis));
    expect(changed.length).toBeGreaterThan(20);
  });

  it('cut a diff longer than the limit at a hunk boundary and say so', () => {
    const big = file({ source: 'fixtures', status: 'modified', seed: 'big', size: 3000 });
    const whole = buildFileDiff(big);
    const cut = buildFileDiff(big, 500);
    expect(whole.truncated).toBe(false);
    expect(cut.truncated).toBe(true);
    expect(cut.hunks.reduce((sum, hunk) => sum + hunk.lines.length, 0)).toBeLessThanOrEqual(500);
    expect(cut.hunks).toEqual(whole.hunks.slice(0, cut.hunks.length));
    expect(cut.additions).toBe(whole.additions);
  });

  it('write the raw patch of a small file as a unified diff of the same hunks', () => {
    const row = file({ source: 'python', status: 'modified', seed: 'patch', size: 0 });
    const diff = buildFileDiff(row);
    const patch = patchOf(row, diff) ?? '';
    const lines = patch.trimEnd().split('\n');
    expect(lines.slice(0, 2)).toEqual(['--- a/src/example', '+++ b/src/example']);
    expect(lines.filter((line) => line.startsWith('@@'))).toEqual(
      diff.hunks.map((hunk) => hunk.header),
    );
    expect(lines.filter((line) => line.startsWith('+') && !line.startsWith('+++'))).toHaveLength(
      diff.additions,
    );
  });

  it('mark a missing final newline by the line kind alone, and write it once in the raw patch', () => {
    const endings = RECIPES.filter(
      (recipe) => recipe.status === 'added' && recipe.source !== 'binary',
    )
      .map((recipe) => {
        const row = file(recipe);
        return { diff: buildFileDiff(row), patch: patchOf(row, buildFileDiff(row)) ?? '' };
      })
      .filter(({ diff }) =>
        diff.hunks.some((hunk) => hunk.lines.some((line) => line.kind === 'no_newline')),
      );
    expect(endings.some(({ patch }) => patch !== '')).toBe(true);
    for (const { diff, patch } of endings) {
      const marker = diff.hunks.at(-1)?.lines.at(-1);
      expect(marker).toMatchObject({ kind: 'no_newline', content: 'No newline at end of file' });
      if (patch !== '') {
        expect(patch.endsWith('\n\\ No newline at end of file\n')).toBe(true);
      }
    }
  });
});
