import { describe, expect, it } from 'vitest';
import { changedFile } from '../../../../test/diff-fixtures';
import { expandPathTo, fileListRows, folderKeys } from './file-tree';

const files = [
  changedFile('src/app/web/routes/index.ts'),
  changedFile('README.md'),
  changedFile('src/app/web/routes/users.ts'),
  changedFile('src/lib/util.ts'),
  changedFile('src/app/web/main.ts'),
  changedFile('docs/api/v1/intro.md'),
];

/** Each row as indentation, then "name/ (count)" for folders or the path for files. */
const outline = (collapsed: string[] = []) =>
  fileListRows(files, 'tree', new Set(collapsed)).map((row) =>
    row.kind === 'folder'
      ? `${'  '.repeat(row.depth)}${row.label}/ (${row.count})${row.expanded ? '' : ' +'}`
      : `${'  '.repeat(row.depth)}${row.file.path}`,
  );

describe('the file tree', () => {
  it('nests files in folders, folders first, merging folders that hold only one folder', () => {
    expect(outline()).toEqual([
      'src/ (4)',
      '  app/web/ (3)',
      '    routes/ (2)',
      '      src/app/web/routes/index.ts',
      '      src/app/web/routes/users.ts',
      '    src/app/web/main.ts',
      '  lib/ (1)',
      '    src/lib/util.ts',
      'docs/api/v1/ (1)',
      '  docs/api/v1/intro.md',
      'README.md',
    ]);
  });

  it('keys folders by their full path and hides what collapsed folders hold', () => {
    expect(folderKeys(files)).toEqual([
      'src',
      'src/app/web',
      'src/app/web/routes',
      'src/lib',
      'docs/api/v1',
    ]);
    expect(outline(['src/app/web', 'docs/api/v1'])).toEqual([
      'src/ (4)',
      '  app/web/ (3) +',
      '  lib/ (1)',
      '    src/lib/util.ts',
      'docs/api/v1/ (1) +',
      'README.md',
    ]);
  });

  it('lists every file at the top level in list view', () => {
    const rows = fileListRows(files, 'list', new Set(['src']));
    expect(rows.map((row) => [row.kind, row.depth])).toEqual(files.map(() => ['file', 0]));
  });

  it('opens the folders on the way to a file and no others', () => {
    const collapsed = new Set([
      'src',
      'src/app/web',
      'src/app/web/routes',
      'src/lib',
      'src/app/we',
    ]);
    expect([...expandPathTo(collapsed, 'src/app/web/main.ts')]).toEqual([
      'src/app/web/routes',
      'src/lib',
      'src/app/we',
    ]);
    const untouched = new Set(['docs']);
    expect(expandPathTo(untouched, 'README.md')).toBe(untouched);
  });
});
