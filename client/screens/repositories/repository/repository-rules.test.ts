import { describe, expect, it } from 'vitest';
import {
  currentBranchOf,
  headerBrowseAddress,
  localDisabledReason,
  settingsBrowseAddress,
  syncDisabledReason,
} from './repository-rules';

describe('currentBranchOf', () => {
  const branches = [{ name: 'main' }, { name: 'develop' }];
  it.each([
    ['develop', 'main', 'develop'],
    // The workspace's branch belongs to another repository: this one's default is shown.
    ['feature/elsewhere', 'main', 'main'],
    [null, 'trunk', 'trunk'],
    [null, '', 'main'],
  ])('workspace %j with default %j gives %j', (workspace, defaultBranch, expected) => {
    expect(currentBranchOf(workspace, { default_branch: defaultBranch }, branches)).toBe(expected);
  });

  it('waits for the branches before trusting the workspace branch', () => {
    expect(currentBranchOf('develop', { default_branch: 'main' }, undefined)).toBe('main');
  });
});

describe('browse addresses', () => {
  it.each([
    [
      'https://github.com/brindlecove/orbisco.git',
      'https://github.com/brindlecove/orbisco',
      'https://github.com/brindlecove/orbisco',
    ],
    ['HTTP://git.example.com/a/b.GIT', 'HTTP://git.example.com/a/b', 'HTTP://git.example.com/a/b'],
    ['git@github.com:brindlecove/orbisco.git', null, 'https://github.com/brindlecove/orbisco'],
    ['deploy@git.example.com:team/app', null, 'https://git.example.com/team/app'],
    ['ssh://git@github.com/brindlecove/orbisco.git', null, null],
    ['git@github.com:', null, null],
    ['javascript:alert(1)', null, null],
    ['', null, null],
  ])('%j: header %j, settings %j', (url, header, settings) => {
    expect(headerBrowseAddress(url)).toBe(header);
    expect(settingsBrowseAddress(url)).toBe(settings);
  });
});

describe('disabled reasons of working-copy commands', () => {
  it.each([
    [
      false,
      '/src/orbisco',
      'Only the desktop app can reach a working copy',
      'Only the desktop app can fetch a working copy',
    ],
    [
      true,
      null,
      'This repository has not been cloned on this machine',
      'Clone this repository first',
    ],
    [true, '/src/orbisco', null, null],
  ])('desktop %j, path %j', (desktop, path, local, sync) => {
    expect(localDisabledReason(desktop, path)).toBe(local);
    expect(syncDisabledReason(desktop, path)).toBe(sync);
  });
});
