import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, realpathSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchHost, waitFor, type RunningHost } from './support/host';

type Settled = { ok: true; value: unknown } | { ok: false; error: unknown };

/** Calls a git command from the page, keeping the rejection as the value the host sent. */
const invokeKeepingErrors = `
  const [command, args, done] = arguments;
  window.__VANTOR_HOST__.invoke(command, args).then(
    (value) => done({ ok: true, value }),
    (error) => done({ ok: false, error }),
  );
`;

/** Listens to "git://progress" in the page, collecting each payload in a page global. */
const listenToProgress = `
  const done = arguments[0];
  const bridge = window.__VANTOR_HOST__;
  window.__gitProgress = [];
  const handler = bridge.transformCallback((event) => window.__gitProgress.push(event.payload));
  bridge
    .invoke('plugin:event|listen', { event: 'git://progress', target: { kind: 'Any' }, handler })
    .then(() => done(true), (error) => done(String(error)));
`;

const identity = {
  GIT_AUTHOR_NAME: 'Ada Tester',
  GIT_AUTHOR_EMAIL: 'ada@example.com',
  GIT_COMMITTER_NAME: 'Ada Tester',
  GIT_COMMITTER_EMAIL: 'ada@example.com',
  GIT_CONFIG_NOSYSTEM: '1',
};

describe('the git commands in the desktop window', () => {
  let host: RunningHost;
  let root: string;
  let work: string;

  const git = (...args: string[]) =>
    execFileSync('git', ['-C', work, ...args], {
      env: { ...process.env, ...identity, GIT_CONFIG_GLOBAL: '/dev/null' },
      encoding: 'utf8',
    });
  const call = (command: string, args: object) =>
    host.session.executeAsync<Settled>(invokeKeepingErrors, [command, args]);

  beforeAll(async () => {
    root = realpathSync(mkdtempSync(join(tmpdir(), 'vantor-git-')));
    work = join(root, 'work');
    mkdirSync(work);
    git('init', '-q', '-b', 'main');
    writeFileSync(join(work, 'readme.md'), '# Start\n');
    git('add', 'readme.md');
    git('commit', '-q', '-m', 'Start');
    host = await launchHost(identity);
  });

  afterAll(async () => {
    await host?.stop();
    rmSync(root, { recursive: true, force: true });
  });

  it('show a change, stage it, commit it and list it in the history', async () => {
    writeFileSync(join(work, 'readme.md'), '# Start\n\nMore words.\n');
    writeFileSync(join(work, 'notes.txt'), 'new\n');

    const before = await call('git_status', { path: work });
    expect(before).toMatchObject({
      ok: true,
      value: {
        repository_path: work,
        branch: 'main',
        staged: [],
        unstaged: [{ path: 'readme.md', status: 'modified', additions: 2, deletions: 0 }],
        untracked: [{ path: 'notes.txt', status: 'untracked' }],
        conflicted: [],
        operation: 'none',
        detached: false,
      },
    });

    expect(await call('git_stage', { path: work, files: ['readme.md', 'notes.txt'] })).toEqual({
      ok: true,
      value: { ok: true },
    });
    const staged = await call('git_status', { path: work });
    expect(staged.ok && staged.value).toMatchObject({ unstaged: [], untracked: [] });
    expect(staged.ok && (staged.value as { staged: { path: string }[] }).staged).toHaveLength(2);

    const committed = await call('git_commit', {
      path: work,
      message: 'Describe the notes',
      amend: false,
      signoff: false,
    });
    expect(committed.ok).toBe(true);
    const { sha, short_sha } = (committed as { value: { sha: string; short_sha: string } }).value;
    expect(sha).toBe(git('rev-parse', 'HEAD').trim());
    expect(sha.startsWith(short_sha)).toBe(true);

    const history = await call('git_log', { path: work, branch: null, limit: 300 });
    expect(history).toMatchObject({
      ok: true,
      value: {
        has_more: false,
        commits: [
          { sha, summary: 'Describe the notes', author_name: 'Ada Tester', refs: ['HEAD', 'main'] },
          { summary: 'Start', parents: [] },
        ],
      },
    });
    const clean = await call('git_status', { path: work });
    expect(clean.ok && clean.value).toMatchObject({ staged: [], unstaged: [], untracked: [] });
  });

  it('reject with a code and a message the screens can show', async () => {
    const plain = join(root, 'plain');
    mkdirSync(plain, { recursive: true });
    const cases: [string, object, string][] = [
      ['git_status', { path: plain }, 'GIT_NOT_A_REPOSITORY'],
      ['git_stage', { path: work, files: ['../outside.txt'] }, 'GIT_INVALID_ARGUMENT'],
      ['git_checkout', { path: work, branch: '--orphan' }, 'GIT_INVALID_ARGUMENT'],
      ['git_commit', { path: work, message: 'Nothing', amend: false }, 'GIT_NOTHING_TO_COMMIT'],
    ];
    for (const [command, args, code] of cases) {
      const outcome = await call(command, args);
      expect(outcome.ok, command).toBe(false);
      const failure = (outcome as { error: { code: string; message: string } }).error;
      expect(failure.code, command).toBe(code);
      expect(failure.message.length, command).toBeGreaterThan(0);
    }
    expect(host.output()).toMatch(/WARN vantor_tarnhold_desktop::git: git command failed/);
    expect(host.output()).not.toContain('../outside.txt');
  });

  it('clone a local repository, sending progress to the window', async () => {
    expect(await host.session.executeAsync(listenToProgress)).toBe(true);
    const destination = join(root, 'copy');
    const cloned = await call('git_clone', { url: work, destination });
    expect(cloned).toEqual({
      ok: true,
      value: {
        path: destination,
        full_name: `${root.split('/').pop()}/work`,
        default_branch: 'main',
      },
    });
    await waitFor('a progress event', async () => {
      const seen = await host.session.execute<unknown[]>('return window.__gitProgress');
      return seen.length > 0;
    });
    const seen = await host.session.execute<{ operation: string; progress: number }[]>(
      'return window.__gitProgress',
    );
    for (const progress of seen) {
      expect(typeof progress.operation).toBe('string');
      expect(progress.progress).toBeGreaterThanOrEqual(0);
      expect(progress.progress).toBeLessThanOrEqual(100);
    }
    expect(git('-C', destination, 'log', '--format=%s').trim().split('\n')).toEqual([
      'Describe the notes',
      'Start',
    ]);
  });
});
