import { describe, expect, it } from 'vitest';
import { deployment } from '../../../test/deployment-fixtures';
import { environment } from '../../../test/environment-fixtures';
import {
  cutText,
  deployBlocker,
  deploymentsByEnvironment,
  filterEnvironments,
  rollbackBlocker,
  runsOf,
  sectionsByKind,
  urlText,
} from './environment-model';

describe('filtering environments', () => {
  const shop = environment({
    name: 'Shop EU',
    slug: 'shop-eu',
    branch: 'release/eu',
    url: 'https://shop.example.com',
  });
  const bare = environment({ name: 'QA', slug: 'qa', branch: 'develop', url: null });

  it.each([
    ['', ['Shop EU', 'QA']],
    ['   ', ['Shop EU', 'QA']],
    ['shop eu', ['Shop EU']],
    [' SHOP-EU ', ['Shop EU']],
    ['RELEASE/', ['Shop EU']],
    ['example.com', ['Shop EU']],
    ['develop', ['QA']],
    ['nothing', []],
  ])('%j keeps %j', (filter, names) => {
    expect(filterEnvironments([shop, bare], filter).map((e) => e.name)).toEqual(names);
  });
});

it('sections follow the kinds order and leave out empty and unknown kinds', () => {
  const sections = sectionsByKind([
    environment({ name: 'p1', kind: 'preview' }),
    environment({ name: 'd1', kind: 'development' }),
    environment({ name: 'x', kind: 'lab' as never }),
    environment({ name: 'prod', kind: 'production' }),
    environment({ name: 'p2', kind: 'preview' }),
  ]);
  expect(sections.map((s) => [s.kind, s.environments.map((e) => e.name)])).toEqual([
    ['production', ['prod']],
    ['development', ['d1']],
    ['preview', ['p1', 'p2']],
  ]);
});

describe("an environment's runs", () => {
  it('takes the last run by creation time, not by start time', () => {
    const older = deployment({
      id: 'older',
      created_at: '2025-03-01T10:00:00Z',
      started_at: '2025-03-05T10:00:00Z',
    });
    const newer = deployment({
      id: 'newer',
      created_at: '2025-03-02T10:00:00Z',
      started_at: '2025-03-02T10:01:00Z',
    });
    const other = deployment({ id: 'other', environment_id: 'elsewhere' });
    const groups = deploymentsByEnvironment([older, other, newer]);
    expect(groups.get(older.environment_id)?.map((d) => d.id)).toEqual(['newer', 'older']);
    expect(groups.get('elsewhere')?.map((d) => d.id)).toEqual(['other']);
    expect(runsOf(groups.get(older.environment_id)).last?.id).toBe('newer');
  });

  it.each([
    ['no run', [], false, false],
    [
      'a finished run with an earlier commit',
      [{ status: 'active', previous_commit_sha: 'abc1234ffff' }],
      false,
      true,
    ],
    ['a first run', [{ status: 'active', previous_commit_sha: null }], false, false],
    ['a running deploy', [{ status: 'building', previous_commit_sha: 'abc1234ffff' }], true, true],
    ['a queued deploy', [{ status: 'queued', previous_commit_sha: null }], true, false],
  ] as const)('%s', (_case, runs, running, canRollBack) => {
    const summary = runsOf(runs.map((run) => deployment(run)));
    expect(summary.deployRunning).toBe(running);
    expect(summary.rollbackCandidate !== null).toBe(canRollBack);
    expect(rollbackBlocker(summary)).toBe(
      canRollBack ? null : 'No previous release to roll back to.',
    );
  });

  it.each([
    ['an idle environment', 'active', 'active', null],
    [
      'a running deploy',
      'active',
      'deploying',
      'A deployment is already running for this environment.',
    ],
    ['a destroyed environment', 'destroyed', 'active', 'This environment has been destroyed.'],
  ] as const)('deploy for %s', (_case, status, runStatus, blocker) => {
    const runs = runsOf([deployment({ status: runStatus })]);
    expect(deployBlocker(environment({ status }), runs)).toBe(blocker);
  });
});

describe('texts', () => {
  it.each([
    ['https://shop.example.com/', 'shop.example.com'],
    ['HTTP://shop.example.com/a/', 'shop.example.com/a'],
    ['shop.example.com//', 'shop.example.com/'],
  ])('the address %j shows as %j', (url, text) => {
    expect(urlText(url)).toBe(text);
  });

  it.each([
    ['short', 10, 'short'],
    ['exactly10!', 10, 'exactly10!'],
    ['eleven char', 10, 'eleven ch…'],
    ['😀😀😀😀', 3, '😀😀…'],
  ])('%j cut to %i is %j', (text, max, cut) => {
    expect(cutText(text, max)).toBe(cut);
  });
});
