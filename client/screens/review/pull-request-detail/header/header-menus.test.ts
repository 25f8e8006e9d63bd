import { describe, expect, it } from 'vitest';
import { hostedPullRequestUrl } from './header-menus';

describe('the hosting service address of a pull request', () => {
  it.each([
    ['https://github.com/brindlecove/orbisco.git', 'https://github.com/brindlecove/orbisco/pull/7'],
    ['https://github.com/brindlecove/orbisco', 'https://github.com/brindlecove/orbisco/pull/7'],
    ['git@github.com:brindlecove/orbisco.git', null],
    ['javascript:alert(1)//.git', null],
    ['', null],
  ])('%j → %s', (cloneUrl, expected) => {
    expect(hostedPullRequestUrl({ clone_url: cloneUrl }, 7)).toBe(expected);
  });

  it('is unknown while the repository is', () => {
    expect(hostedPullRequestUrl(undefined, 7)).toBeNull();
  });
});
