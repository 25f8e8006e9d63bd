import { describe, expect, it } from 'vitest';
import { validateBranchName } from './branch-name';

describe('validateBranchName', () => {
  it.each([
    ['', 'Enter a branch name.'],
    ['   ', 'Enter a branch name.'],
    ['a'.repeat(256), 'Branch names must be shorter than 255 characters.'],
    ['my branch', 'Branch names cannot contain spaces.'],
    ['tab\there', 'Branch names cannot contain spaces.'],
    ['fix~1', 'Branch names cannot contain ~ ^ : ? * [ or \\.'],
    ['a:b', 'Branch names cannot contain ~ ^ : ? * [ or \\.'],
    ['back\\slash', 'Branch names cannot contain ~ ^ : ? * [ or \\.'],
    ['bell\u0007', 'Branch names cannot contain control characters.'],
    ['del\u007f', 'Branch names cannot contain control characters.'],
    ['feature..x', 'Branch names cannot contain "..".'],
    ['head@{1}', 'Branch names cannot contain "@{".'],
    ['@', '"@" is not a valid branch name.'],
    ['/feature', 'Branch names cannot start or end with "/".'],
    ['feature/', 'Branch names cannot start or end with "/".'],
    ['feature//x', 'Branch names cannot contain an empty path segment ("//").'],
    ['-x', 'Branch names cannot start with "-".'],
    ['topic.', 'Branch names cannot end with "." or ".lock".'],
    ['topic.lock', 'Branch names cannot end with "." or ".lock".'],
    ['feature/.hidden', 'No part of a branch name may start with ".".'],
    ['.hidden', 'No part of a branch name may start with ".".'],
    ['main', '"main" already exists in this repository.'],
    [' main ', '"main" already exists in this repository.'],
  ])('refuses %j', (name, message) => {
    expect(validateBranchName(name, ['main', 'develop'])).toBe(message);
  });

  it('reports the first broken rule when several are broken', () => {
    // Spaces come before dots and before the existing-name check.
    expect(validateBranchName('a b..c', ['a b..c'])).toBe('Branch names cannot contain spaces.');
    expect(validateBranchName('..lock', [])).toBe('Branch names cannot contain "..".');
  });

  it.each(['feature/payment-retries', 'dev-anna', 'release/2.4', 'a'.repeat(255), 'x@y', 'v1.2'])(
    'accepts %j',
    (name) => {
      expect(validateBranchName(name, ['main'])).toBeNull();
    },
  );
});
