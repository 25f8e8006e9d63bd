import { formatShortcut } from '../../../core/shortcuts';

export const SHORTCUT_CATEGORIES = [
  'Global',
  'Navigation',
  'Pull requests',
  'Diff viewer',
  'Lists',
] as const;
export type ShortcutCategory = (typeof SHORTCUT_CATEGORIES)[number];

export interface ShortcutEntry {
  readonly id: string;
  readonly keys: string;
  readonly label: string;
  readonly description: string;
  readonly category: ShortcutCategory;
}

const entry = (
  id: string,
  keys: string,
  label: string,
  description: string,
  category: ShortcutCategory,
): ShortcutEntry => ({ id, keys, label, description, category });

/** A reference of the keys; the bindings themselves live with the views that handle them. */
export const shortcutCatalogue: readonly ShortcutEntry[] = [
  entry(
    'palette',
    'mod+k',
    'Command palette',
    'Search commands, repositories, pull requests and people.',
    'Global',
  ),
  entry(
    'search',
    '/',
    'Focus search',
    'Move focus to the global search field in the title bar.',
    'Global',
  ),
  entry(
    'sidebar',
    'mod+b',
    'Toggle sidebar',
    'Collapse or expand the navigation sidebar.',
    'Global',
  ),
  entry('settings', 'mod+,', 'Open settings', 'Jump straight to this settings screen.', 'Global'),
  entry(
    'notifications',
    'mod+shift+n',
    'Notification centre',
    'Open the notification panel.',
    'Global',
  ),
  entry('help', 'shift+?', 'Keyboard shortcuts', 'Show this shortcut reference.', 'Global'),
  entry('goto-dashboard', 'g h', 'Go to dashboard', 'Open the dashboard.', 'Navigation'),
  entry('goto-projects', 'g p', 'Go to projects', 'Open the project list.', 'Navigation'),
  entry(
    'goto-repositories',
    'g r',
    'Go to repositories',
    'Open the repository list.',
    'Navigation',
  ),
  entry(
    'goto-pull-requests',
    'g u',
    'Go to pull requests',
    'Open the pull-request list.',
    'Navigation',
  ),
  entry('goto-issues', 'g i', 'Go to issues', 'Open the issue list.', 'Navigation'),
  entry('goto-reviews', 'g v', 'Go to reviews', 'Open the reviews awaiting you.', 'Navigation'),
  entry('goto-deployments', 'g d', 'Go to deployments', 'Open the deployment list.', 'Navigation'),
  entry(
    'goto-environments',
    'g e',
    'Go to environments',
    'Open the environment list.',
    'Navigation',
  ),
  entry('goto-activity', 'g a', 'Go to activity', 'Open the activity feed.', 'Navigation'),
  entry('goto-settings', 'g s', 'Go to settings', 'Open settings.', 'Navigation'),
  entry(
    'pr-review',
    'mod+shift+r',
    'Request review',
    'Request a review on the open pull request.',
    'Pull requests',
  ),
  entry('pr-approve', 'mod+shift+a', 'Approve', 'Submit an approving review.', 'Pull requests'),
  entry(
    'pr-merge',
    'mod+shift+m',
    'Merge',
    'Open the merge dialog for the current pull request.',
    'Pull requests',
  ),
  entry(
    'pr-comment',
    'mod+enter',
    'Submit comment',
    'Submit the comment or review currently being written.',
    'Pull requests',
  ),
  entry('diff-split', 'mod+alt+s', 'Split view', 'Show the diff side by side.', 'Diff viewer'),
  entry('diff-unified', 'mod+alt+u', 'Unified view', 'Show the diff as one column.', 'Diff viewer'),
  entry(
    'diff-wrap',
    'mod+alt+w',
    'Toggle wrapping',
    'Wrap or truncate long diff lines.',
    'Diff viewer',
  ),
  entry(
    'diff-next-file',
    ']',
    'Next file',
    'Select the next file in the changed-file list.',
    'Diff viewer',
  ),
  entry(
    'diff-prev-file',
    '[',
    'Previous file',
    'Select the previous file in the changed-file list.',
    'Diff viewer',
  ),
  entry(
    'diff-next-hunk',
    'n',
    'Next hunk',
    'Scroll to the next change in the current file.',
    'Diff viewer',
  ),
  entry(
    'diff-prev-hunk',
    'shift+n',
    'Previous hunk',
    'Scroll to the previous change in the current file.',
    'Diff viewer',
  ),
  entry('list-down', 'j', 'Next row', 'Move the selection down one row.', 'Lists'),
  entry('list-up', 'k', 'Previous row', 'Move the selection up one row.', 'Lists'),
  entry('list-open', 'enter', 'Open row', 'Open the selected row.', 'Lists'),
  entry('list-refresh', 'mod+r', 'Refresh', 'Refetch the data behind the current screen.', 'Lists'),
  entry('list-filter', 'f', 'Focus filter', 'Move focus to the list filter field.', 'Lists'),
  entry('escape', 'escape', 'Dismiss', 'Close the open dialog, popover or palette.', 'Global'),
];

/** The single keys of a combination, split at blanks and "+", each in the form people read. */
export function keyCaps(keys: string, apple?: boolean): string[] {
  return keys
    .split(/[\s+]+/)
    .filter((key) => key !== '')
    .map((key) => formatShortcut(key, apple));
}

/** Entries of the category ("all" for every one) whose texts or keys contain the search. */
export function filterShortcuts(
  entries: readonly ShortcutEntry[],
  category: ShortcutCategory | 'all',
  search: string,
  apple?: boolean,
): ShortcutEntry[] {
  const needle = search.trim().toLowerCase();
  return entries.filter(
    (shortcut) =>
      (category === 'all' || shortcut.category === category) &&
      [
        shortcut.label,
        shortcut.description,
        shortcut.category,
        shortcut.keys,
        formatShortcut(shortcut.keys, apple),
      ].some((text) => text.toLowerCase().includes(needle)),
  );
}
