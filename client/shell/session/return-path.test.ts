import { describe, expect, it } from 'vitest';
import { returnPath } from './return-path';

const notLogin = (pathname: string) => pathname === '/login';

describe('returnPath', () => {
  it.each([
    [
      'a path with its query string',
      { from: '/pull-requests?tab=files' },
      '/pull-requests?tab=files',
    ],
    ['the sign-in screen itself', { from: '/login' }, '/'],
    ['the sign-in screen with a query string', { from: '/login?next=1' }, '/'],
    ['an empty path', { from: '' }, '/'],
    ['no state', null, '/'],
    ['a value that is not text', { from: 42 }, '/'],
    ['another host', { from: '//evil.example/x' }, '/'],
    ['another host written with a backslash', { from: '/\\evil.example' }, '/'],
    ['a full address', { from: 'https://evil.example/' }, '/'],
  ])('takes %s to the right place', (_name, state, expected) => {
    expect(returnPath(state, notLogin)).toBe(expected);
  });
});
