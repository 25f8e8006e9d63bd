import { afterEach, describe, expect, it } from 'vitest';
import { HostRejection, installFakeGitHost, type FakeCommand } from '../../test/fake-git-host';
import { DesktopUnavailableError } from '../bridge';
import { callGit, gitErrorCode, gitErrorMessage } from './call-git';
import { gitCommands } from './git-commands';
import { normalizeProgress, readGitProgress } from './git-progress';
import { gitStatusSchema, isCleanStatus } from './git-records';

let host: ReturnType<typeof installFakeGitHost> | undefined;
const answering = (commands: Record<string, FakeCommand>) => {
  host = installFakeGitHost(commands);
  return host;
};
afterEach(() => host?.remove());

const failureOf = (promise: Promise<unknown>) =>
  promise.then(
    () => {
      throw new Error('expected the call to fail');
    },
    (failure: unknown) => failure,
  );

describe('callGit', () => {
  it('fills the defaults of a status that carries only its path and branch', async () => {
    answering({ git_status: () => ({ repository_path: '/src/orbisco', branch: 'main' }) });
    const status = await gitCommands.status('/src/orbisco');
    expect(status).toEqual({
      repository_path: '/src/orbisco',
      branch: 'main',
      head_sha: null,
      upstream: null,
      ahead: 0,
      behind: 0,
      staged: [],
      unstaged: [],
      untracked: [],
      conflicted: [],
      operation: 'none',
      stash_count: 0,
      detached: false,
    });
    expect(isCleanStatus(status)).toBe(true);
  });

  it('fills nested defaults and keeps what the host sent', async () => {
    answering({
      git_status: () => ({
        repository_path: '/r',
        branch: 'main',
        untracked: [{ path: 'notes.md', status: 'untracked' }],
        conflicted: [{ path: 'a.ts', kind: 'both_modified', markers: 2 }],
        operation: 'merge',
      }),
    });
    const status = await gitCommands.status('/r');
    expect(status.untracked).toEqual([
      {
        path: 'notes.md',
        previous_path: null,
        status: 'untracked',
        additions: 0,
        deletions: 0,
        binary: false,
      },
    ]);
    expect(status.conflicted).toEqual([
      { path: 'a.ts', kind: 'both_modified', markers: 2, resolved: false },
    ]);
    expect(status.operation).toBe('merge');
    expect(isCleanStatus(status)).toBe(false);
  });

  it.each([
    ['a negative count', { ahead: -1 }, 'ahead Too small'],
    ['a fractional count', { stash_count: 1.5 }, 'stash_count '],
    ['an unknown change status', { staged: [{ path: 'a', status: 'moved' }] }, 'staged.0.status '],
    ['an unknown operation', { operation: 'bisect' }, 'operation '],
    ['a missing branch', { branch: undefined }, 'branch '],
  ])('rejects a status with %s, naming the member', async (_case, change, problem) => {
    answering({
      git_status: () => ({ repository_path: '/r', branch: 'main', ...change }),
    });
    const failure = await failureOf(gitCommands.status('/r'));
    expect(failure).toEqual({
      code: 'GIT_BAD_RESPONSE',
      message: expect.stringContaining(
        `git_status returned an unexpected payload: ${problem}`,
      ) as unknown,
    });
  });

  it('names the root when the answer is not an object, and joins several problems', async () => {
    answering({ git_status: () => 'fatal: not a git repository' });
    expect(await failureOf(gitCommands.status('/r'))).toMatchObject({
      code: 'GIT_BAD_RESPONSE',
      message: expect.stringMatching(
        /^git_status returned an unexpected payload: <root> /,
      ) as unknown,
    });
    answering({ git_status: () => ({}) });
    const { message } = (await failureOf(
      callGit('git_status', { path: '/r' }, gitStatusSchema),
    )) as { message: string };
    expect(message).toMatch(
      /^git_status returned an unexpected payload: repository_path [^;]+; branch [^;]+$/,
    );
  });

  it.each([
    [
      'a plain text',
      'fatal: repository not found',
      { code: 'GIT_ERROR', message: 'fatal: repository not found' },
    ],
    ['an error', new Error('spawn git ENOENT'), { code: 'GIT_ERROR', message: 'spawn git ENOENT' }],
    [
      'the host code and message',
      { code: 'PUSH_REJECTED', message: 'Updates were rejected' },
      { code: 'PUSH_REJECTED', message: 'Updates were rejected' },
    ],
  ])(
    'passes on a rejection carrying %s as { code, message }',
    async (_case, rejection, expected) => {
      answering({
        git_fetch: () => new HostRejection(rejection),
      });
      expect(await failureOf(gitCommands.fetch('/r'))).toEqual(expected);
    },
  );

  it('fails with the desktop-only message outside the host', async () => {
    const failure = await failureOf(gitCommands.status('/r'));
    expect(failure).toBeInstanceOf(DesktopUnavailableError);
    expect(gitErrorMessage(failure)).toBe(
      'Git is only available in the Vantor Tarnhold desktop app.',
    );
  });
});

describe('gitCommands', () => {
  // The wire names and argument members the host side is built against.
  it.each<[string, () => Promise<unknown>, string, Record<string, unknown>, unknown]>([
    ['log of HEAD', () => gitCommands.log('/r'), 'git_log', { branch: null, limit: 300 }, {}],
    [
      'log of a branch',
      () => gitCommands.log('/r', { branch: 'main', limit: 1 }),
      'git_log',
      { branch: 'main', limit: 1 },
      {},
    ],
    [
      'commit detail',
      () => gitCommands.commitDetail('/r', 'abc'),
      'git_diff',
      { sha: 'abc' },
      { commit: commit() },
    ],
    [
      'file diff',
      () => gitCommands.fileDiff('/r', 'a.ts'),
      'git_diff_file',
      { file: 'a.ts', staged: false, sha: null },
      fileDiff(),
    ],
    [
      'staged diff',
      () => gitCommands.fileDiff('/r', 'a.ts', { staged: true }),
      'git_diff_file',
      { file: 'a.ts', staged: true, sha: null },
      fileDiff(),
    ],
    ['stage', () => gitCommands.stage('/r', ['a', 'b']), 'git_stage', { files: ['a', 'b'] }, {}],
    ['unstage', () => gitCommands.unstage('/r', ['a']), 'git_unstage', { files: ['a'] }, {}],
    [
      'discard',
      () => gitCommands.discard('/r', ['a']),
      'git_reset',
      { files: ['a'], mode: 'discard' },
      {},
    ],
    [
      'commit',
      () => gitCommands.commit('/r', { message: 'fix: x' }),
      'git_commit',
      { message: 'fix: x', amend: false, signoff: false },
      { sha: 'abcdef0123' },
    ],
    ['fetch', () => gitCommands.fetch('/r'), 'git_fetch', { remote: 'origin' }, {}],
    [
      'pull of the current branch',
      () => gitCommands.pull('/r'),
      'git_pull',
      { remote: 'origin' },
      {},
    ],
    [
      'pull of a branch',
      () => gitCommands.pull('/r', { branch: 'dev' }),
      'git_pull',
      { remote: 'origin', branch: 'dev' },
      {},
    ],
    [
      'push',
      () => gitCommands.push('/r', { branch: 'dev', set_upstream: true }),
      'git_push',
      { remote: 'origin', branch: 'dev', set_upstream: true, force: false },
      {},
    ],
    ['stash', () => gitCommands.stash('/r'), 'git_stash', {}, {}],
    [
      'stash with a message',
      () => gitCommands.stash('/r', 'wip'),
      'git_stash',
      { message: 'wip' },
      {},
    ],
    ['stash pop', () => gitCommands.stashPop('/r'), 'git_stash_pop', {}, {}],
    ['checkout', () => gitCommands.checkout('/r', 'dev'), 'git_checkout', { branch: 'dev' }, {}],
    [
      'conflict resolution',
      () => gitCommands.resolveConflict('/r', 'a.ts', 'theirs'),
      'git_checkout',
      { files: ['a.ts'], side: 'theirs', stage: true },
      {},
    ],
    [
      'branch creation',
      () => gitCommands.createBranch('/r', { name: 'x', from: 'main', checkout: true }),
      'git_create_branch',
      { name: 'x', from: 'main', checkout: true },
      {},
    ],
  ])('sends %s', async (_case, run, command, args, answer) => {
    const fake = answering({ [command]: () => answer });
    await run();
    expect(fake.gitCalls()).toEqual([[command, { path: '/r', ...args }]]);
  });

  it('clones without a working-copy path and defaults the result', async () => {
    const fake = answering({ git_clone: () => ({ path: '/src/orbisco' }) });
    expect(await gitCommands.clone('https://h/o/orbisco.git', '/src/orbisco')).toEqual({
      path: '/src/orbisco',
      full_name: '',
      default_branch: 'main',
    });
    expect(fake.gitCalls()).toEqual([
      ['git_clone', { url: 'https://h/o/orbisco.git', destination: '/src/orbisco' }],
    ]);
  });
});

function commit() {
  return {
    sha: 'abc',
    short_sha: 'abc',
    summary: 'init',
    author_name: 'Mara',
    authored_at: '2025-03-04T14:03:09Z',
  };
}

function fileDiff() {
  return {
    path: 'a.ts',
    previous_path: null,
    status: 'added',
    language: 'typescript',
    binary: false,
    additions: 1,
    deletions: 0,
    hunks: [],
    truncated: false,
  };
}

describe('gitErrorMessage and gitErrorCode', () => {
  it.each<[string, unknown, string, string | null]>([
    ['an error', new Error('boom'), 'boom', null],
    ['a git failure', { code: 'GIT_ERROR', message: 'no remote' }, 'no remote', 'GIT_ERROR'],
    ['a message that is not text', { message: 42 }, '42', null],
    ['an empty message', { message: '  ' }, 'Something went wrong.', null],
    ['a plain text', 'fatal', 'Something went wrong.', null],
    ['nothing', undefined, 'Something went wrong.', null],
  ])('reads %s', (_case, error, message, code) => {
    expect(gitErrorMessage(error)).toBe(message);
    expect(gitErrorCode(error)).toBe(code);
  });
});

describe('progress', () => {
  it.each([
    [0.42, 42],
    [1, 100],
    [0, 0],
    [55, 55],
    [250, 100],
    [-3, 0],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
    ['50', 0],
    [undefined, 0],
  ])('normalises %s to %s percent', (value, percent) => {
    expect(normalizeProgress(value)).toBeCloseTo(percent);
  });

  it('reads a payload leniently', () => {
    expect(
      readGitProgress({ operation: 'Receiving objects', progress: 0.5, message: '12/24' }),
    ).toEqual({ operation: 'Receiving objects', percent: 50, message: '12/24' });
    expect(readGitProgress({ operation: 7, message: '' })).toEqual({
      operation: null,
      percent: 0,
      message: null,
    });
    expect(readGitProgress(null)).toEqual({ operation: null, percent: 0, message: null });
  });
});
