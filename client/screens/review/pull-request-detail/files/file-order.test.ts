import { describe, expect, it } from 'vitest';
import { changedFile } from '../../../../test/diff-fixtures';
import { filterFiles, sortFiles, type FileSort } from './file-order';

const files = [
  changedFile('src/zeta.ts', { status: 'modified', additions: 3, deletions: 1 }),
  changedFile('README.md', { status: 'renamed', additions: 0, deletions: 0 }),
  changedFile('src/alpha.ts', { status: 'added', additions: 40, deletions: 0 }),
  changedFile('docs/Guide.md', { status: 'deleted', additions: 0, deletions: 4 }),
  changedFile('src/beta.ts', { status: 'modified', additions: 2, deletions: 2 }),
  changedFile('lib/copy.ts', { status: 'copied', additions: 0, deletions: 0 }),
];
const paths = (list: readonly { path: string }[]) => list.map((file) => file.path);

describe('sorting the changed files', () => {
  it.each<[FileSort, string[]]>([
    [
      'file',
      ['src/zeta.ts', 'README.md', 'src/alpha.ts', 'docs/Guide.md', 'src/beta.ts', 'lib/copy.ts'],
    ],
    [
      'path',
      ['docs/Guide.md', 'lib/copy.ts', 'README.md', 'src/alpha.ts', 'src/beta.ts', 'src/zeta.ts'],
    ],
    // Equal counts fall back to the path: 4 for beta, Guide and zeta; 0 for copy and README.
    [
      'changes',
      ['src/alpha.ts', 'docs/Guide.md', 'src/beta.ts', 'src/zeta.ts', 'lib/copy.ts', 'README.md'],
    ],
    [
      'status',
      ['src/alpha.ts', 'src/beta.ts', 'src/zeta.ts', 'docs/Guide.md', 'README.md', 'lib/copy.ts'],
    ],
  ])('by %s', (sort, expected) => {
    expect(paths(sortFiles(files, sort))).toEqual(expected);
  });

  it('leaves the server order untouched', () => {
    const sorted = sortFiles(files, 'path');
    expect(paths(files)[0]).toBe('src/zeta.ts');
    expect(sorted).not.toBe(files);
  });
});

describe('filtering the changed files', () => {
  it.each([
    ['  SRC/  ', ['src/zeta.ts', 'src/alpha.ts', 'src/beta.ts']],
    ['guide', ['docs/Guide.md']],
    ['   ', paths(files)],
    ['nothing', []],
  ])('by "%s"', (filter, expected) => {
    expect(paths(filterFiles(files, filter))).toEqual(expected);
  });
});
