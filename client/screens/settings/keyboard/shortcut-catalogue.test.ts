import { describe, expect, it } from 'vitest';
import {
  filterShortcuts,
  keyCaps,
  shortcutCatalogue,
  SHORTCUT_CATEGORIES,
} from './shortcut-catalogue';

const labels = (category: Parameters<typeof filterShortcuts>[1], search: string, apple = false) =>
  filterShortcuts(shortcutCatalogue, category, search, apple).map((entry) => entry.label);

describe('shortcut catalogue', () => {
  it('holds 33 bindings with unique ids, each in a known category', () => {
    expect(shortcutCatalogue).toHaveLength(33);
    expect(new Set(shortcutCatalogue.map((entry) => entry.id)).size).toBe(33);
    for (const entry of shortcutCatalogue) expect(SHORTCUT_CATEGORIES).toContain(entry.category);
  });

  it.each([
    ['all', 'g p', ['Go to projects']],
    ['all', 'G P', ['Go to projects']],
    ['all', 'ctrl+shift+m', ['Merge']],
    ['all', 'HUNK', ['Next hunk', 'Previous hunk']],
    ['Lists', 'row', ['Next row', 'Previous row', 'Open row']],
    ['Diff viewer', 'projects', []],
    [
      'Global',
      '',
      [
        'Command palette',
        'Focus search',
        'Toggle sidebar',
        'Open settings',
        'Notification centre',
        'Keyboard shortcuts',
        'Dismiss',
      ],
    ],
  ] as const)('in %s, %j finds %j', (category, search, found) => {
    expect(labels(category, search)).toEqual(found);
  });

  it('matches the Apple display form on Apple systems', () => {
    expect(labels('all', '⌘⇧m', true)).toEqual(['Merge']);
    expect(labels('all', '⌘⇧m', false)).toEqual([]);
  });

  it.each([
    ['mod+shift+n', ['Ctrl', 'Shift', 'N']],
    ['g p', ['G', 'P']],
    ['mod+,', ['Ctrl', ',']],
    ['shift+?', ['Shift', '?']],
    ['escape', ['escape']],
  ])('splits %s into the caps %j', (keys, caps) => {
    expect(keyCaps(keys, false)).toEqual(caps);
  });
});
