export interface LoginValues {
  readonly email: string;
  readonly password: string;
}

export type LoginErrors = Partial<Record<keyof LoginValues, string>>;

// One "@", something on each side, a dot in the domain, no blanks: enough to catch typos
// without refusing an address the server would take.
const EMAIL_FORM = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function validateLogin({ email, password }: LoginValues): LoginErrors {
  const errors: LoginErrors = {};
  const address = email.trim();
  if (address === '') errors.email = 'Enter your email address';
  else if (!EMAIL_FORM.test(address)) errors.email = 'That is not a valid email address';
  if (password === '') errors.password = 'Enter your password';
  return errors;
}
