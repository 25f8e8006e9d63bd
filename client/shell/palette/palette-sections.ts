import type { PaletteItem, PaletteRow, PaletteSection } from './palette-item';
import { filterItems, matchText } from './palette-match';

/** Sections with other titles follow these, alphabetically. */
export const SECTION_ORDER = [
  'Recent',
  'Repository',
  'Git',
  'Pull requests',
  'Deployments',
  'Application',
  'Go to',
  'Results',
] as const;

export const PALETTE_LIMITS = {
  recents: 5,
  commands: 8,
  perResultSection: 6,
  viewItems: 40,
  /** Shortest query sent to the remote search. */
  searchFrom: 2,
  searchSettleMs: 160,
} as const;

export interface ParsedQuery {
  /** The text matched against the rows. */
  readonly text: string;
  /** Typed after ">": only commands are searched. */
  readonly actionsOnly: boolean;
}

export function parseQuery(input: string): ParsedQuery {
  if (input.startsWith('>')) return { text: input.slice(1).trimStart(), actionsOnly: true };
  return { text: input, actionsOnly: false };
}

function sectionRank(title: string): number {
  const rank = (SECTION_ORDER as readonly string[]).indexOf(title);
  return rank === -1 ? SECTION_ORDER.length : rank;
}

/** Rows grouped by section in the section order, each group keeping its rows' order. */
export function groupRows(rows: readonly PaletteRow[], perSection = Infinity): PaletteSection[] {
  const groups = new Map<string, PaletteRow[]>();
  for (const row of rows) {
    const group = groups.get(row.item.group) ?? [];
    group.push(row);
    groups.set(row.item.group, group);
  }
  return [...groups.entries()]
    .sort(([a], [b]) => sectionRank(a) - sectionRank(b) || (a < b ? -1 : a > b ? 1 : 0))
    .map(([title, group]) => ({ title, rows: group.slice(0, perSection) }));
}

/** The row of an item with its title marked for the query. */
export function rowFor(query: string, item: PaletteItem): PaletteRow {
  return { item, positions: matchText(query, item.title)?.positions ?? [] };
}

export interface SectionInput {
  readonly input: string;
  /** The open view, or null at the top level. */
  readonly view: { readonly title: string; readonly items: readonly PaletteItem[] } | null;
  readonly commands: readonly PaletteItem[];
  /** Results of a typed query, already narrowed to it: search, branch and settings hits. */
  readonly results: readonly PaletteItem[];
  /** Ids of recently run commands, most recent first. */
  readonly recents: readonly string[];
}

/** What the list shows for the typed text. */
export function buildSections({
  input,
  view,
  commands,
  results,
  recents,
}: SectionInput): PaletteSection[] {
  if (view) {
    const rows =
      input.trim() === ''
        ? view.items.map((item) => rowFor('', item))
        : filterItems(input, view.items, PALETTE_LIMITS.viewItems);
    return [{ title: view.title, rows }];
  }

  const { text, actionsOnly } = parseQuery(input);
  if (text.trim() === '') {
    const byId = new Map(commands.map((command) => [command.id, command]));
    const recent = recents
      .map((id) => byId.get(id))
      .filter((command): command is PaletteItem => command !== undefined)
      .slice(0, PALETTE_LIMITS.recents);
    const shown = new Set(recent);
    const others = commands.filter((command) => !shown.has(command)).map((c) => rowFor('', c));
    const recentSection = recent.length
      ? [{ title: 'Recent', rows: recent.map((command) => rowFor('', command)) }]
      : [];
    return [...recentSection, ...groupRows(others)];
  }

  const matched = filterItems(text, commands, PALETTE_LIMITS.commands);
  const commandSection = matched.length ? [{ title: 'Commands', rows: matched }] : [];
  if (actionsOnly) return commandSection;
  const resultRows = results.map((item) => rowFor(text, item));
  return [...commandSection, ...groupRows(resultRows, PALETTE_LIMITS.perResultSection)];
}

/** The rows of all sections in order; a row's place here is its index in the list. */
export const flattenRows = (sections: readonly PaletteSection[]): PaletteRow[] =>
  sections.flatMap((section) => section.rows);

const available = (row: PaletteRow) => row.item.disabledReason === undefined;

export type ActiveMove = 'next' | 'previous' | 'first' | 'last';

/** The active row after a key press; -1 when no row can be active. */
export function moveActive(rows: readonly PaletteRow[], active: number, move: ActiveMove): number {
  const indices = rows.flatMap((row, index) => (available(row) ? [index] : []));
  if (indices.length === 0) return -1;
  const first = indices[0] ?? -1;
  const last = indices[indices.length - 1] ?? -1;
  const current = indices.indexOf(active);
  switch (move) {
    case 'first':
      return first;
    case 'last':
      return last;
    case 'next':
      return current === -1 ? first : (indices[(current + 1) % indices.length] ?? first);
    case 'previous':
      return current === -1
        ? last
        : (indices[(current - 1 + indices.length) % indices.length] ?? last);
  }
}
