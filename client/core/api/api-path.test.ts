import { describe, expect, it } from 'vitest';
import { apiPath, checkedPath } from './api-path';

describe('apiPath', () => {
  it.each([
    [
      'an id',
      apiPath`/projects/${'0f8fad5b-d9cb-469f-a165-70867728950e'}`,
      '/projects/0f8fad5b-d9cb-469f-a165-70867728950e',
    ],
    [
      'a branch with a slash',
      apiPath`/repositories/${'r1'}/branches/${'feature/x'}`,
      '/repositories/r1/branches/feature%2Fx',
    ],
    [
      'a query-like name',
      apiPath`/issues/${'1?state=open#x'}/comments`,
      '/issues/1%3Fstate%3Dopen%23x/comments',
    ],
    ['a number', apiPath`/pull-requests/${42}`, '/pull-requests/42'],
  ])('encodes %s as one segment', (_name, actual, expected) => {
    expect(actual).toBe(expected);
  });
});

describe('checkedPath', () => {
  it.each([
    ['/projects', '/projects'],
    ['projects/p1', '/projects/p1'],
    ['/auth/login', '/auth/login'],
    ['/projects/', null],
    ['/projects//members', null],
    ['/repositories/r1/branches/..', null],
    ['/repositories/r1/branches/%2e%2E', null],
    ['/repositories/./x', null],
    ['/repositories/%E0%A4%A', '/repositories/%E0%A4%A'],
  ])('%s gives %s', (path, expected) => {
    expect(checkedPath(path)).toBe(expected);
  });
});
