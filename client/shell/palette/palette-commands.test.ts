import { describe, expect, it, vi } from 'vitest';
import { navItems } from '../navigation/nav-items';
import {
  buildCommands,
  UNAVAILABLE,
  type CommandActions,
  type CommandContext,
} from './palette-commands';

const repository = { id: 'r1', full_name: 'brindlecove/orbisco', default_branch: 'main' };

const actions = (): CommandActions => ({
  openView: vi.fn(),
  createBranch: vi.fn(),
  commit: vi.fn(),
  push: vi.fn(() => Promise.resolve()),
  pull: vi.fn(() => Promise.resolve()),
  createPullRequest: vi.fn(),
  focusSearch: vi.fn(),
  toggleSidebar: vi.fn(),
  toggleRightPanel: vi.fn(),
  switchTheme: vi.fn(),
  signOut: vi.fn(),
  go: vi.fn(),
});

const desktopReady: CommandContext = {
  repository,
  branch: 'feature/retry',
  desktop: true,
  workingCopyPath: '/home/dev/orbisco',
  signedIn: true,
};

const byId = (context: CommandContext, act = actions()) =>
  new Map(buildCommands(context, act).map((command) => [command.id, command]));

describe('buildCommands', () => {
  it('lists the fixed commands in order, then one per screen, each id once', () => {
    const ids = buildCommands(desktopReady, actions()).map((command) => command.id);
    expect(ids.slice(0, 17)).toEqual([
      'open-repository',
      'switch-branch',
      'create-branch',
      'commit',
      'push',
      'pull',
      'create-pull-request',
      'review-pull-request',
      'deploy',
      'open-environment',
      'view-logs',
      'search-project',
      'open-settings',
      'toggle-sidebar',
      'toggle-right-panel',
      'switch-theme',
      'sign-out',
    ]);
    expect(ids.slice(17)).toEqual(navItems.map((nav) => `goto-${nav.id}`));
    expect(new Set(ids).size).toBe(ids.length);
  });

  it('offers sign-out only while signed in', () => {
    expect(byId({ ...desktopReady, signedIn: false }).has('sign-out')).toBe(false);
  });

  it.each([
    ['no repository', { repository: null }, UNAVAILABLE.noRepository],
    ['a browser tab', { desktop: false }, UNAVAILABLE.notDesktop],
    [
      'no repository in a browser tab',
      { repository: null, desktop: false },
      UNAVAILABLE.noRepository,
    ],
    ['no working copy', { workingCopyPath: null }, UNAVAILABLE.noWorkingCopy],
    [
      'no working copy in a browser tab',
      { workingCopyPath: null, desktop: false },
      UNAVAILABLE.notDesktop,
    ],
    ['everything in place', {}, undefined],
  ])('git commands with %s', (_case, changes, reason) => {
    const commands = byId({ ...desktopReady, ...changes });
    for (const id of ['commit', 'push', 'pull']) {
      expect(commands.get(id)?.disabledReason).toBe(reason);
    }
  });

  it.each([
    ['no repository', { repository: null }, UNAVAILABLE.noRepository],
    ['no branch', { branch: null }, UNAVAILABLE.noBranch],
    ['the default branch', { branch: 'main' }, 'main is already the target branch.'],
    ['another branch', {}, undefined],
  ])('create-pull-request with %s', (_case, changes, reason) => {
    expect(byId({ ...desktopReady, ...changes }).get('create-pull-request')?.disabledReason).toBe(
      reason,
    );
  });

  it('words the subtitles from the selection', () => {
    const subtitles = (context: CommandContext) => {
      const commands = byId(context);
      return [
        'open-repository',
        'switch-branch',
        'create-branch',
        'push',
        'pull',
        'create-pull-request',
      ].map((id) => commands.get(id)?.subtitle);
    };
    expect(subtitles(desktopReady)).toEqual([
      'Current: brindlecove/orbisco',
      'Current: feature/retry',
      'From feature/retry',
      'feature/retry → origin',
      'origin → feature/retry',
      'feature/retry → main',
    ]);
    expect(subtitles({ ...desktopReady, branch: null })).toEqual([
      'Current: brindlecove/orbisco',
      undefined,
      'From main',
      'Send local commits to origin',
      'Fetch and merge from origin',
      undefined,
    ]);
  });

  it('wires each command to its action', async () => {
    const act = actions();
    const commands = byId(desktopReady, act);
    const run = (id: string) => commands.get(id)?.perform();
    await run('switch-branch');
    await run('deploy');
    await run('view-logs');
    expect(vi.mocked(act.openView).mock.calls).toEqual([['branches'], ['deploy'], ['deployments']]);
    await run('push');
    await run('toggle-sidebar');
    await run('goto-environments');
    expect(act.push).toHaveBeenCalledOnce();
    expect(act.pull).not.toHaveBeenCalled();
    expect(act.toggleSidebar).toHaveBeenCalledOnce();
    expect(act.go).toHaveBeenCalledWith('/environments');
  });

  it('gives each screen its shortcut and keywords', () => {
    const deployments = byId(desktopReady).get('goto-deployments');
    expect(deployments).toMatchObject({
      title: 'Go to Deployments',
      group: 'Go to',
      shortcut: 'g d',
      keywords: ['release', 'ship', 'rollout'],
    });
  });
});
