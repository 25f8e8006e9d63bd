import { describe, expect, it } from 'vitest';
import { gitStatusSchema } from '../../../../core/git';
import {
  changeGroups,
  changeRows,
  selectionAfterRefresh,
  type ChangeGroupId,
  type FileSelection,
} from './change-groups';

const status = (parts: Record<string, unknown>) =>
  gitStatusSchema.parse({ repository_path: '/w', branch: 'main', ...parts });

const mixed = status({
  staged: [
    { path: 'src/a.ts', status: 'modified' },
    { path: 'src/b.ts', status: 'added' },
  ],
  unstaged: [{ path: 'src/a.ts', status: 'modified' }],
  untracked: [{ path: 'notes.md', status: 'untracked' }],
  conflicted: [{ path: 'src/c.ts', kind: 'both_modified', markers: 2 }],
});

describe('changeGroups', () => {
  it('orders the groups and leaves out empty ones', () => {
    const groups = changeGroups(
      status({
        staged: [
          { path: 'a', status: 'modified' },
          { path: 'b', status: 'added' },
        ],
        untracked: [{ path: 'c', status: 'untracked' }],
      }),
    );
    expect(groups.map((group) => [group.label, group.files.length])).toEqual([
      ['Staged changes', 2],
      ['Untracked', 1],
    ]);
  });

  it('shows conflicts first, as conflicted files without counts', () => {
    const groups = changeGroups(mixed);
    expect(groups.map((group) => group.id)).toEqual([
      'conflicted',
      'staged',
      'unstaged',
      'untracked',
    ]);
    expect(groups[0]?.files).toEqual([
      expect.objectContaining({
        path: 'src/c.ts',
        status: 'conflicted',
        additions: 0,
        deletions: 0,
      }),
    ]);
  });

  it('is empty for a clean status', () => {
    expect(changeGroups(status({}))).toEqual([]);
  });
});

describe('changeRows', () => {
  it.each<[string, ChangeGroupId[], string[]]>([
    [
      'all open',
      [],
      [
        'group:conflicted',
        'conflicted:src/c.ts',
        'group:staged',
        'staged:src/a.ts',
        'staged:src/b.ts',
        'group:unstaged',
        'unstaged:src/a.ts',
        'group:untracked',
        'untracked:notes.md',
      ],
    ],
    [
      'staged collapsed',
      ['staged'],
      [
        'group:conflicted',
        'conflicted:src/c.ts',
        'group:staged',
        'group:unstaged',
        'unstaged:src/a.ts',
        'group:untracked',
        'untracked:notes.md',
      ],
    ],
    [
      'all collapsed',
      ['conflicted', 'staged', 'unstaged', 'untracked'],
      ['group:conflicted', 'group:staged', 'group:unstaged', 'group:untracked'],
    ],
  ])('%s', (_name, collapsed, keys) => {
    const rows = changeRows(changeGroups(mixed), new Set(collapsed));
    // The same path staged and unstaged must not share a key.
    expect(rows.map((row) => row.key)).toEqual(keys);
  });
});

describe('selectionAfterRefresh', () => {
  const after = (parts: Record<string, unknown>) => changeGroups(status(parts));
  it.each<[string, FileSelection | null, Record<string, unknown>, FileSelection | null]>([
    ['nothing selected', null, { unstaged: [{ path: 'a', status: 'modified' }] }, null],
    [
      'still there',
      { path: 'a', staged: false },
      { unstaged: [{ path: 'a', status: 'modified' }] },
      { path: 'a', staged: false },
    ],
    [
      'staged meanwhile',
      { path: 'a', staged: false },
      { staged: [{ path: 'a', status: 'modified' }] },
      { path: 'a', staged: true },
    ],
    [
      'unstaged meanwhile',
      { path: 'a', staged: true },
      { unstaged: [{ path: 'a', status: 'modified' }] },
      { path: 'a', staged: false },
    ],
    [
      'both sides, keeps its own',
      { path: 'a', staged: true },
      {
        staged: [{ path: 'a', status: 'modified' }],
        unstaged: [{ path: 'a', status: 'modified' }],
      },
      { path: 'a', staged: true },
    ],
    [
      'untracked file staged',
      { path: 'n', staged: false },
      { staged: [{ path: 'n', status: 'added' }] },
      { path: 'n', staged: true },
    ],
    [
      'conflict counts as working tree',
      { path: 'c', staged: false },
      { conflicted: [{ path: 'c', kind: 'both_added' }] },
      { path: 'c', staged: false },
    ],
    [
      'discarded',
      { path: 'a', staged: false },
      { unstaged: [{ path: 'b', status: 'modified' }] },
      null,
    ],
    ['committed, the tree is clean', { path: 'a', staged: true }, {}, null],
  ])('%s', (_name, selection, parts, expected) => {
    expect(selectionAfterRefresh(selection, after(parts))).toEqual(expected);
  });
});
