import { ArrowRight, Eye, EyeOff, Lock, Mail } from 'lucide-react';
import { useRef, useState, type FormEvent } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { ApiError } from '../../core/api';
import { buildSettings } from '../../core/config';
import { usePaintMark } from '../../core/hooks';
import { useAuthStore } from '../../core/session';
import { Button, cx, Input, Label, panelClass } from '../../kit';
import { AuthBackdrop } from './auth-backdrop';
import { AuthFooter, Monogram, PRODUCT_NAME } from './brand';
import { ErrorBanner } from './error-banner';
import { GitHubMark } from './github-mark';
import { beginGitHubSignIn } from './github-sign-in';
import { validateLogin, type LoginValues } from './login-validation';
import { returnPath } from './return-path';
import { TestAccountCard } from './test-account-card';

const SIGN_IN_FAILED = 'Sign-in failed. Please try again.';

function FieldError({ id, message }: { id: string; message: string | undefined }) {
  if (!message) return null;
  return (
    <p id={id} role="alert" className="text-xs text-danger">
      {message}
    </p>
  );
}

/** The sign-in screen: e-mail and password, GitHub, and the test account when there is one. */
export function LoginPage() {
  const login = useAuthStore((state) => state.login);
  const sessionRemembered = useAuthStore((state) => state.sessionRemembered);
  const navigate = useNavigate();
  const location = useLocation();
  const testAccount = buildSettings.testAccount;
  // Start-up is measured to this mark (bench/).
  usePaintMark('sign-in-painted');

  const [values, setValues] = useState<LoginValues>({ email: '', password: '' });
  const [attempted, setAttempted] = useState(false);
  const [passwordVisible, setPasswordVisible] = useState(false);
  const [submitting, setSubmitting] = useState(false);
  const [startingGitHub, setStartingGitHub] = useState(false);
  const [banner, setBanner] = useState<ApiError | null>(null);
  const emailRef = useRef<HTMLInputElement>(null);
  const passwordRef = useRef<HTMLInputElement>(null);

  // Fields are checked from the first submit on, and then on every change.
  const errors = attempted ? validateLogin(values) : {};

  const change = (field: keyof LoginValues) => (event: { target: { value: string } }) =>
    setValues((current) => ({ ...current, [field]: event.target.value }));

  async function submit(event: FormEvent) {
    event.preventDefault();
    setAttempted(true);
    const found = validateLogin(values);
    if (found.email || found.password) {
      (found.email ? emailRef : passwordRef).current?.focus();
      return;
    }
    setBanner(null);
    setSubmitting(true);
    try {
      await login(values.email.trim(), values.password);
      const target = returnPath(location.state, (pathname) => pathname === '/login');
      void navigate(target, { replace: true });
    } catch (failure) {
      setBanner(
        failure instanceof ApiError ? failure : new ApiError('INTERNAL_ERROR', SIGN_IN_FAILED),
      );
    } finally {
      setSubmitting(false);
    }
  }

  async function continueWithGitHub() {
    setBanner(null);
    setStartingGitHub(true);
    try {
      await beginGitHubSignIn();
    } catch (failure) {
      setBanner(failure instanceof ApiError ? failure : null);
    } finally {
      setStartingGitHub(false);
    }
  }

  function fillTestAccount() {
    if (!testAccount) return;
    setValues({ email: testAccount.email, password: testAccount.password });
    setAttempted(true);
  }

  return (
    <AuthBackdrop className="h-full">
      <main className="flex w-full max-w-[400px] flex-col">
        <div className="mb-7 flex flex-col items-center gap-3 text-center">
          <Monogram />
          <div>
            <h1 className="text-2xl font-semibold text-fg-strong">{PRODUCT_NAME}</h1>
            <p className="mt-1 text-base text-fg-3">Build. Review. Deploy.</p>
          </div>
        </div>

        <div className={cx(panelClass({ tone: 'surface', elevated: true }), 'gap-4 p-5')}>
          <form noValidate onSubmit={(event) => void submit(event)} className="flex flex-col gap-4">
            {banner && <ErrorBanner error={banner} />}
            {!sessionRemembered && (
              <p role="status" className="rounded-md bg-surface-2 px-3 py-2 text-sm text-fg-2">
                The system keyring is locked or declined, so this session will not be remembered:
                you will sign in again when the window closes.
              </p>
            )}

            <div className="flex flex-col gap-1.5">
              <Label htmlFor="login-email">Email</Label>
              <Input
                id="login-email"
                ref={emailRef}
                type="email"
                autoComplete="username"
                autoFocus
                size="lg"
                placeholder="you@brindlecove.dev"
                leftIcon={<Mail />}
                value={values.email}
                onChange={change('email')}
                invalid={Boolean(errors.email)}
                aria-describedby={errors.email ? 'login-email-error' : undefined}
              />
              <FieldError id="login-email-error" message={errors.email} />
            </div>

            <div className="flex flex-col gap-1.5">
              <Label htmlFor="login-password">Password</Label>
              <Input
                id="login-password"
                ref={passwordRef}
                type={passwordVisible ? 'text' : 'password'}
                autoComplete="current-password"
                size="lg"
                placeholder="••••••••"
                leftIcon={<Lock />}
                value={values.password}
                onChange={change('password')}
                invalid={Boolean(errors.password)}
                aria-describedby={errors.password ? 'login-password-error' : undefined}
                rightSlot={
                  <button
                    type="button"
                    aria-label={passwordVisible ? 'Hide password' : 'Show password'}
                    aria-pressed={passwordVisible}
                    onClick={() => setPasswordVisible((visible) => !visible)}
                    className="-mr-1 flex size-6 items-center justify-center rounded-sm text-fg-muted hover:text-fg focus-visible:ring-2 focus-visible:ring-accent focus-visible:outline-none [&_svg]:size-3.5"
                  >
                    {passwordVisible ? <EyeOff aria-hidden /> : <Eye aria-hidden />}
                  </button>
                }
              />
              <FieldError id="login-password-error" message={errors.password} />
            </div>

            <Button
              type="submit"
              variant="primary"
              block
              className="h-9"
              loading={submitting}
              rightIcon={<ArrowRight aria-hidden className="size-4" />}
            >
              Sign in
            </Button>
          </form>

          <div className="flex items-center gap-3 text-xs text-fg-muted" aria-hidden>
            <span className="h-px flex-1 bg-line" />
            or
            <span className="h-px flex-1 bg-line" />
          </div>

          <Button
            variant="secondary"
            block
            className="h-9"
            loading={startingGitHub}
            leftIcon={<GitHubMark className="size-4" />}
            onClick={() => void continueWithGitHub()}
          >
            Continue with GitHub
          </Button>
        </div>

        {testAccount && (
          <div className="mt-4">
            <TestAccountCard email={testAccount.email} onChoose={fillTestAccount} />
          </div>
        )}

        <AuthFooter />
      </main>
    </AuthBackdrop>
  );
}
