import { describe, expect, it } from 'vitest';
import { ApiError } from '../api';
import { errorMessage } from './error-message';

describe('errorMessage', () => {
  it.each([
    ['an ApiError', new ApiError('NOT_FOUND', 'Repository not found', 404), 'Repository not found'],
    ['any error', new TypeError('Failed to fetch'), 'Failed to fetch'],
    [
      'an error-like answer',
      { code: 'GIT_FAILED', message: 'not a repository' },
      'not a repository',
    ],
    ['a non-empty text', 'Branch exists', 'Branch exists'],
    ['an empty text', '  ', 'Something went wrong.'],
    ['an error without message', new Error(''), 'Something went wrong.'],
    ['nothing', undefined, 'Something went wrong.'],
    ['a number', 42, 'Something went wrong.'],
  ])('gives the message of %s', (_case, error, expected) => {
    expect(errorMessage(error)).toBe(expected);
  });

  it('uses the given fallback', () => {
    expect(errorMessage(null, 'Could not load')).toBe('Could not load');
  });
});
