import { describe, expect, it, vi } from 'vitest';
import type { Branch, SearchHit } from '@vantor/contract';
import { settingsSections } from '../../core/routes';
import {
  branchDetail,
  branchHitItems,
  isAppPath,
  searchHitItems,
  settingsHitItems,
  type ChoiceActions,
} from './palette-views';

const act = (): ChoiceActions => ({
  openRepository: vi.fn(),
  checkout: vi.fn(),
  deploy: vi.fn(),
  go: vi.fn(),
});

describe('branchDetail', () => {
  it.each([
    [{ protected: true, ahead: 0, behind: 8 }, 'protected · 8 behind'],
    [{ protected: false, ahead: 2, behind: 3 }, '2 ahead · 3 behind'],
    [{ protected: false, ahead: 0, behind: 0 }, ''],
  ])('%j', (branch, detail) => {
    expect(branchDetail(branch)).toBe(detail);
  });
});

describe('search hits', () => {
  const hit = (link: string): SearchHit => ({
    kind: 'pull_request',
    id: 'p1',
    title: '#40 Fix legacy v1 charge endpoint',
    subtitle: null,
    link,
  });

  it.each([
    ['/pull-requests/p1', true],
    ['/pull-requests/p1?tab=files', true],
    ['//evil.example/path', false],
    ['https://evil.example/', false],
    ['javascript:alert(1)', false],
    ['/\\evil.example', false],
    ['pull-requests/p1', false],
  ])('%j is an app path: %s', (link, expected) => {
    expect(isAppPath(link)).toBe(expected);
  });

  it('opens an app path and refuses any other link', () => {
    const actions = act();
    const [inside] = searchHitItems([hit('/pull-requests/p1')], actions);
    const [outside] = searchHitItems([hit('https://evil.example/')], actions);
    expect(inside).toMatchObject({ id: 'hit:pull_request:p1', group: 'Pull Requests' });
    expect(inside).not.toHaveProperty('subtitle');
    void inside?.perform();
    expect(() => outside?.perform()).toThrow();
    expect(actions.go).toHaveBeenCalledExactlyOnceWith('/pull-requests/p1');
  });
});

describe('branchHitItems', () => {
  it('keeps the branches whose name matches and checks one out', () => {
    const branch = (id: string, name: string) => ({ id, name }) as Branch;
    const actions = act();
    const items = branchHitItems(
      'retry',
      [branch('b1', 'main'), branch('b2', 'feature/retry-budget')],
      { full_name: 'brindlecove/orbisco' },
      actions,
    );
    expect(items.map((item) => [item.id, item.subtitle, item.group])).toEqual([
      ['branch-hit:b2', 'brindlecove/orbisco', 'Branches'],
    ]);
    void items[0]?.perform();
    expect(actions.checkout).toHaveBeenCalledWith('feature/retry-budget');
  });
});

describe('settingsHitItems', () => {
  const titles = (query: string) => settingsHitItems(query, act()).map((item) => item.title);

  const all = settingsSections.map((section) => `Settings · ${section.label}`);

  it.each([
    ['key', ['Settings · Keyboard']],
    ['pref', all],
    ['settings', all],
    ['zzz', []],
  ])('%j', (query, expected) => {
    expect(titles(query)).toEqual(expected);
  });
});
