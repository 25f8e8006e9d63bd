import { describe, expect, it } from 'vitest';
import {
  committedTitle,
  syncDescription,
  validateBranchName,
  validateCommitMessage,
  validatePullRequestTitle,
} from './palette-prompts';

describe('validateBranchName', () => {
  it.each([
    ['', 'A branch needs a name.'],
    ['   ', 'A branch needs a name.'],
    ['feature/payment retry', 'Branch names cannot contain spaces.'],
    ['feature/\tretry', 'Branch names cannot contain spaces.'],
    ['/feature', 'Branch names cannot start or end with "/".'],
    ['feature/', 'Branch names cannot start or end with "/".'],
    // Blanks around the name are trimmed before the checks.
    ['  feature/payment-retry  ', null],
  ])('%j', (value, error) => {
    expect(validateBranchName(value)).toBe(error);
  });
});

describe('commit and pull request prompts', () => {
  it.each([
    [validateCommitMessage, ' ', 'A commit needs a message.'],
    [validateCommitMessage, 'Fix rounding', null],
    [validatePullRequestTitle, '\n', 'A pull request needs a title.'],
    [validatePullRequestTitle, 'Implement payment gateway', null],
  ])('%#', (validate, value, error) => {
    expect(validate(value)).toBe(error);
  });
});

describe('committedTitle', () => {
  it.each([
    [{ short_sha: 'ab12cd3', sha: 'ffffffffffff' }, 'Committed ab12cd3'],
    [{ sha: '0123456789abcdef' }, 'Committed 0123456'],
    [{ short_sha: '', sha: '0123456789abcdef' }, 'Committed 0123456'],
    [{ short_sha: 42 }, 'Committed'],
    [null, 'Committed'],
    ['done', 'Committed'],
  ])('%j', (result, title) => {
    expect(committedTitle(result)).toBe(title);
  });
});

describe('syncDescription', () => {
  it.each([
    [{ message: 'Everything up-to-date', ahead: 1, behind: 0 }, 'Everything up-to-date'],
    [{ ahead: 2, behind: 0 }, '2 ahead · 0 behind'],
    [{ ahead: 2 }, undefined],
    [{ ahead: '2', behind: 1 }, undefined],
    [undefined, undefined],
  ])('%j', (result, description) => {
    expect(syncDescription(result)).toBe(description);
  });
});
