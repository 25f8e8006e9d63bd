import type { RouteObject } from 'react-router';
import { LoginPage } from './session/login-page';
import { OAuthCallbackPage } from './session/oauth-callback-page';
import { RequireSession } from './session/require-session';
import { SignedInPlaceholder } from './signed-in-placeholder';

/** The routes of the client: the two signed-out screens, and everything else behind the guard. */
export const appRoutes: RouteObject[] = [
  { path: '/login', element: <LoginPage /> },
  { path: '/auth/callback', element: <OAuthCallbackPage /> },
  {
    path: '*',
    element: (
      <RequireSession>
        <SignedInPlaceholder />
      </RequireSession>
    ),
  },
];
