import { Circle } from 'lucide-react';
import { describe, expect, it } from 'vitest';
import type { PaletteItem, PaletteRow, PaletteSection } from './palette-item';
import { buildSections, groupRows, moveActive, parseQuery } from './palette-sections';

const item = (id: string, group: string, extra: Partial<PaletteItem> = {}): PaletteItem => ({
  id,
  title: id,
  group,
  icon: Circle,
  perform: () => undefined,
  ...extra,
});

const commands = [
  item('Pull', 'Git'),
  item('Push', 'Git'),
  item('Open repository', 'Repository'),
  item('Toggle sidebar', 'Application'),
  item('Go to Dashboard', 'Go to'),
  item('Deploy', 'Deployments'),
  item('Create pull request', 'Pull requests'),
];

const outline = (sections: PaletteSection[]) =>
  sections.map((section) => [section.title, section.rows.map((row) => row.item.id)]);

const top = (input: string, extra: { results?: PaletteItem[]; recents?: string[] } = {}) =>
  buildSections({ input, view: null, commands, results: [], recents: [], ...extra });

describe('parseQuery', () => {
  it.each([
    ['push', { text: 'push', actionsOnly: false }],
    ['>push', { text: 'push', actionsOnly: true }],
    ['>   push', { text: 'push', actionsOnly: true }],
    ['>', { text: '', actionsOnly: true }],
    [' >push', { text: ' >push', actionsOnly: false }],
  ])('%j', (input, parsed) => {
    expect(parseQuery(input)).toEqual(parsed);
  });
});

describe('buildSections at the top level', () => {
  it('lists the recent commands that still exist first, then the rest by section order', () => {
    expect(outline(top('', { recents: ['Push', 'gone', 'Deploy'] }))).toEqual([
      ['Recent', ['Push', 'Deploy']],
      ['Repository', ['Open repository']],
      ['Git', ['Pull']],
      ['Pull requests', ['Create pull request']],
      ['Application', ['Toggle sidebar']],
      ['Go to', ['Go to Dashboard']],
    ]);
  });

  it('shows at most five recent commands', () => {
    const recents = commands.map((command) => command.id);
    const [recent] = top('', { recents });
    expect(recent?.rows.map((row) => row.item.id)).toEqual(recents.slice(0, 5));
  });

  it('lists only commands after ">", best first', () => {
    const results = [item('push-docs', 'Branches')];
    expect(outline(top('>push', { results }))).toEqual([['Commands', ['Push']]]);
    expect(outline(top('> pu', { results }))[0]?.[1]).toEqual([
      'Pull',
      'Push',
      'Create pull request',
    ]);
  });

  it('puts results after the commands in the section order, then alphabetically, six each', () => {
    const hits = (group: string, count: number) =>
      Array.from({ length: count }, (_, i) => item(`p ${group} ${i}`, group));
    const results = [...hits('Settings', 2), ...hits('Branches', 8), ...hits('Deployments', 1)];
    expect(outline(top('p', { results })).map(([title, ids]) => [title, ids?.length])).toEqual([
      ['Commands', 5],
      ['Deployments', 1],
      ['Branches', 6],
      ['Settings', 2],
    ]);
  });

  it('shows at most eight commands for a typed query', () => {
    const many = Array.from({ length: 12 }, (_, i) => item(`go ${i}`, 'Go to'));
    const [section] = buildSections({
      input: 'go',
      view: null,
      commands: many,
      results: [],
      recents: [],
    });
    expect(section?.rows).toHaveLength(8);
  });

  it('marks the title letters of every row for the query, results included', () => {
    const results = [item('hit', 'Pull Requests', { title: '#40 Fix push' })];
    const rows = top('push', { results }).flatMap((section) => section.rows);
    expect(rows.map((row) => [row.item.title, row.positions])).toEqual([
      ['Push', [0, 1, 2, 3]],
      ['#40 Fix push', [8, 9, 10, 11]],
    ]);
  });
});

describe('buildSections in a view', () => {
  const branches = Array.from({ length: 45 }, (_, i) => item(`feature/${i}`, 'Git'));
  const view = { title: 'Switch branch', items: branches };

  it('lists every item with an empty query and at most forty matches for a typed one', () => {
    const all = buildSections({ input: '', view, commands, results: [], recents: ['Push'] });
    expect(all.map((section) => [section.title, section.rows.length])).toEqual([
      ['Switch branch', 45],
    ]);
    const typed = buildSections({ input: 'feat', view, commands, results: [], recents: [] });
    expect(typed[0]?.rows).toHaveLength(40);
  });

  it('keeps one section titled by the view even when nothing matches', () => {
    const none = buildSections({ input: 'zzz', view, commands, results: [], recents: [] });
    expect(outline(none)).toEqual([['Switch branch', []]]);
  });
});

describe('groupRows', () => {
  it('orders known sections first and others alphabetically', () => {
    const rows = ['Results', 'Zeta', 'Recent', 'Alpha', 'Git'].map((group) => ({
      item: item(group, group),
      positions: [],
    }));
    expect(groupRows(rows).map((section) => section.title)).toEqual([
      'Recent',
      'Git',
      'Results',
      'Alpha',
      'Zeta',
    ]);
  });
});

describe('moveActive', () => {
  const row = (id: string, unavailable = false): PaletteRow => ({
    item: item(id, 'Git', unavailable ? { disabledReason: 'No.' } : {}),
    positions: [],
  });
  // Rows 1 and 4 cannot run.
  const rows = [row('a'), row('b', true), row('c'), row('d'), row('e', true)];

  it.each([
    ['down from the first', 0, 'next', 2],
    ['down from the last available, wrapping', 3, 'next', 0],
    ['up from the first available, wrapping', 0, 'previous', 3],
    ['up from the middle, skipping an unavailable row', 2, 'previous', 0],
    ['down with no active row', -1, 'next', 0],
    ['up with no active row', -1, 'previous', 3],
    ['home', 3, 'first', 0],
    ['end', 0, 'last', 3],
  ] as const)('%s', (_case, active, move, expected) => {
    expect(moveActive(rows, active, move)).toBe(expected);
  });

  it('leaves no active row when none can run', () => {
    expect(moveActive([row('x', true)], -1, 'first')).toBe(-1);
    expect(moveActive([], 0, 'next')).toBe(-1);
  });
});
