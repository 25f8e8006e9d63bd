import { describe, expect, it } from 'vitest';
import { fileDiff, hunk } from '../../../../test/diff-fixtures';
import { unifiedPatch } from './unified-patch';

describe('the unified patch', () => {
  it('writes headers, hunks and every kind of line', () => {
    const diff = fileDiff(
      [
        hunk(1, 1, [' keep', '-old', '+new'], { header: '@@ -1,2 +1,2 @@ fn main() {' }),
        hunk(9, 9, ['-last', '+last!', '\\No newline at end of file'], { header: '' }),
      ],
      { path: 'src/main.rs' },
    );
    expect(unifiedPatch(diff)).toBe(
      [
        'diff --git a/src/main.rs b/src/main.rs',
        '--- a/src/main.rs',
        '+++ b/src/main.rs',
        '@@ -1,2 +1,2 @@ fn main() {',
        ' keep',
        '-old',
        '+new',
        '@@ -9 +9 @@',
        '-last',
        '+last!',
        '\\ No newline at end of file',
        '',
      ].join('\n'),
    );
  });

  it.each([
    [
      'an added file',
      { status: 'added' as const },
      ['diff --git a/new.ts b/new.ts', '--- /dev/null', '+++ b/new.ts'],
    ],
    [
      'a deleted file',
      { status: 'deleted' as const },
      ['diff --git a/new.ts b/new.ts', '--- a/new.ts', '+++ /dev/null'],
    ],
    [
      'a renamed file',
      { status: 'renamed' as const, previous_path: 'old.ts' },
      ['diff --git a/old.ts b/new.ts', '--- a/old.ts', '+++ b/new.ts'],
    ],
  ])('begins %s with its paths', (_case, changes, head) => {
    const patch = unifiedPatch(fileDiff([hunk(1, 1, ['+x'])], { path: 'new.ts', ...changes }));
    expect(patch.split('\n').slice(0, 3)).toEqual(head);
  });
});
