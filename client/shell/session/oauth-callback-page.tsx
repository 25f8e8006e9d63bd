import { ArrowRight, CircleCheck, CircleX } from 'lucide-react';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { ApiError } from '../../core/api';
import { completeGitHubSignIn } from '../../core/api/endpoints';
import type { SignInResult } from '@vantor/contract';
import { authStore, oauthState } from '../../core/session';
import { Button, ButtonLink, cx, panelClass, Spinner } from '../../kit';
import { AuthBackdrop } from './auth-backdrop';
import { AuthFooter } from './brand';
import { GitHubMark } from './github-mark';
import { callbackParams, planCallback, type CallbackFailure } from './oauth-callback';
import { returnPath } from './return-path';

type View =
  | { readonly kind: 'exchanging' }
  | { readonly kind: 'done' }
  | { readonly kind: 'failed'; readonly failure: CallbackFailure };

const EXCHANGE_FAILED = 'The sign-in could not be completed';

function exchangeFailure(failure: unknown): CallbackFailure {
  return failure instanceof ApiError
    ? {
        title: EXCHANGE_FAILED,
        detail: failure.message,
        requestId: failure.requestId,
        retryable: failure.retryable,
      }
    : {
        title: EXCHANGE_FAILED,
        detail: 'The authorization code could not be exchanged for a session.',
        requestId: '',
        retryable: true,
      };
}

function CallbackCard({ children }: { children: ReactNode }) {
  return (
    <AuthBackdrop className="h-full">
      <main className="flex w-full max-w-[420px] flex-col">
        <div
          className={cx(
            panelClass({ tone: 'surface', elevated: true }),
            'items-center gap-3 px-6 py-7 text-center',
          )}
        >
          {children}
        </div>
        <AuthFooter />
      </main>
    </AuthBackdrop>
  );
}

/** Completes a GitHub sign-in: checks the callback, exchanges its code, opens the workspace. */
export function OAuthCallbackPage() {
  const location = useLocation();
  const navigate = useNavigate();
  // The callback is read once: the address does not change while this screen is shown.
  const [plan] = useState(() =>
    planCallback(callbackParams(location.search, location.hash), oauthState.read()),
  );
  const [target] = useState(() => returnPath(location.state, (path) => path.startsWith('/auth')));
  const [attempt, setAttempt] = useState(0);
  const [view, setView] = useState<View>(plan.kind === 'failed' ? plan : { kind: 'exchanging' });
  // An authorization code is good for one exchange: a remount must join the one in flight.
  const exchange = useRef<{ attempt: number; answer: Promise<SignInResult> } | null>(null);

  useEffect(() => {
    if (plan.kind !== 'exchange') return;
    if (exchange.current?.attempt !== attempt) {
      exchange.current = {
        attempt,
        answer: completeGitHubSignIn({ code: plan.code, state: plan.state }),
      };
    }
    let shown = true;
    exchange.current.answer
      .then((answer) => {
        if (!shown) return;
        authStore.getState().startSession(answer);
        oauthState.remove();
        setView({ kind: 'done' });
        void navigate(target, { replace: true });
      })
      .catch((failure: unknown) => {
        if (shown) setView({ kind: 'failed', failure: exchangeFailure(failure) });
      });
    return () => {
      shown = false;
    };
  }, [plan, attempt, target, navigate]);

  if (view.kind === 'exchanging') {
    return (
      <CallbackCard>
        <div role="status" aria-busy="true" className="flex flex-col items-center gap-3">
          <GitHubMark className="size-8 text-fg" />
          <h1 className="text-lg font-semibold text-fg-strong">Finishing GitHub sign-in</h1>
          <p className="text-base text-fg-3">Exchanging the authorization code for a session…</p>
          <Spinner size="sm" tone="accent" label={null} />
        </div>
      </CallbackCard>
    );
  }

  if (view.kind === 'done') {
    return (
      <CallbackCard>
        <CircleCheck aria-hidden className="size-8 text-success" />
        <h1 className="text-lg font-semibold text-fg-strong">Signed in with GitHub</h1>
        <p className="text-base text-fg-3">Opening your workspace…</p>
        <Button
          variant="secondary"
          className="mt-2"
          rightIcon={<ArrowRight aria-hidden className="size-4" />}
          onClick={() => void navigate(target, { replace: true })}
        >
          Continue
        </Button>
      </CallbackCard>
    );
  }

  const { failure } = view;
  return (
    <CallbackCard>
      <CircleX aria-hidden className="size-8 text-danger" />
      <h1 className="text-lg font-semibold text-fg-strong">{failure.title}</h1>
      <p role="alert" className="text-base text-fg-2">
        {failure.detail}
      </p>
      {failure.requestId !== '' && (
        <p className="font-mono text-xs break-all text-fg-3">request {failure.requestId}</p>
      )}
      <div className="mt-3 flex w-full flex-col gap-2">
        {failure.retryable && (
          <Button
            variant="primary"
            block
            className="h-9"
            onClick={() => {
              setView({ kind: 'exchanging' });
              setAttempt((count) => count + 1);
            }}
          >
            Try the exchange again
          </Button>
        )}
        <ButtonLink
          to="/login"
          variant={failure.retryable ? 'secondary' : 'primary'}
          block
          className="h-9"
        >
          Back to sign in
        </ButtonLink>
      </div>
    </CallbackCard>
  );
}
