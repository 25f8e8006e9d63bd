import { describe, expect, it } from 'vitest';
import { joinPath, ownerAndName, repositoryNameFromUrl, validateCloneUrl } from './clone-address';

describe('repositoryNameFromUrl and ownerAndName', () => {
  it.each([
    ['git@github.com:brindlecove-org/orbisco.git', 'orbisco', 'brindlecove-org/orbisco'],
    ['https://github.com/brindlecove-org/orbisco/', 'orbisco', 'brindlecove-org/orbisco'],
    ['  https://github.com/brindlecove-org/orbisco.GIT  ', 'orbisco', 'brindlecove-org/orbisco'],
    ['ssh://git@host:2222/srv/team/api.git', 'api', 'team/api'],
    ['git@host:api.git', 'api', 'api'],
    ['orbisco', 'orbisco', 'orbisco'],
    ['https://github.com/o/orbisco.git/', 'orbisco.git', 'o/orbisco.git'],
    ['file:///', '', ''],
    ['.git', '', ''],
    ['', '', ''],
  ])('%j is named %j, owned as %j', (url, name, owned) => {
    expect(repositoryNameFromUrl(url)).toBe(name);
    expect(ownerAndName(url)).toBe(owned);
  });
});

describe('joinPath', () => {
  it.each([
    ['C:\\src\\', 'orbisco', 'C:\\src\\orbisco'],
    ['/home/u/src', 'orbisco', '/home/u/src/orbisco'],
    ['/home/u/src//', 'orbisco', '/home/u/src/orbisco'],
    ['', 'orbisco', 'orbisco'],
    ['/', 'orbisco', '/orbisco'],
    ['C:/mixed\\src', 'orbisco', 'C:/mixed\\src/orbisco'],
    ['/home/u/src', '', '/home/u/src'],
    ['/', '', '/'],
  ])('%j + %j is %j', (folder, name, joined) => {
    expect(joinPath(folder, name)).toBe(joined);
  });
});

describe('validateCloneUrl', () => {
  it.each([
    ['', 'Paste the repository URL you want to clone.'],
    ['   ', 'Paste the repository URL you want to clone.'],
    ['https://github.com/o/my repo.git', 'A clone URL cannot contain spaces.'],
    ['github.com/o/r', 'Use an https://, ssh://, git:// or user@host:path URL.'],
    ['https://github.com', 'Use an https://, ssh://, git:// or user@host:path URL.'],
    ['https:///o/r', 'Use an https://, ssh://, git:// or user@host:path URL.'],
    ['ftp://host/o/r', 'Use an https://, ssh://, git:// or user@host:path URL.'],
    ['git@host:', 'Use an https://, ssh://, git:// or user@host:path URL.'],
    ['file:///', 'That URL has no repository name in it.'],
    ['git@host:/', 'That URL has no repository name in it.'],
  ])('refuses %j with %j', (url, message) => {
    expect(validateCloneUrl(url)).toBe(message);
  });

  it.each([
    'https://github.com/brindlecove-org/orbisco.git',
    'http://intranet/repo',
    '  ssh://git@host:22/team/api.git  ',
    'git://host/team/api',
    'git@github.com:brindlecove-org/orbisco.git',
    'deploy_bot@build.example-1.net:srv/api',
    'file:///home/u/src/orbisco',
  ])('accepts %j', (url) => {
    expect(validateCloneUrl(url)).toBeNull();
  });
});
