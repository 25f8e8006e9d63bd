import { describe, expect, it } from 'vitest';
import { validateLogin } from './login-validation';

describe('validateLogin', () => {
  it.each([
    [
      'an empty form',
      '',
      '',
      { email: 'Enter your email address', password: 'Enter your password' },
    ],
    ['blanks for an address', '   ', 'x', { email: 'Enter your email address' }],
    ['an address without a domain', 'mara@', 'x', { email: 'That is not a valid email address' }],
    [
      'an address with a blank inside',
      'ma ra@b.dev',
      'x',
      { email: 'That is not a valid email address' },
    ],
    ['a complete form', ' mara@brindlecove.dev ', ' ', {}],
  ])('judges %s', (_name, email, password, expected) => {
    expect(validateLogin({ email, password })).toEqual(expected);
  });
});
