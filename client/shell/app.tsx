import { QueryClientProvider } from '@tanstack/react-query';
import { createBrowserRouter, RouterProvider } from 'react-router';
import { queryClient } from '../core/query';
import { WorkspaceResolver } from '../core/workspace';
import { appRoutes } from './app-routes';
import { SessionEffects } from './session/session-effects';

const router = createBrowserRouter(appRoutes);

/** The providers every screen relies on, the background work of the window, and the routes. */
export function App() {
  return (
    <QueryClientProvider client={queryClient}>
      <SessionEffects />
      <WorkspaceResolver />
      <RouterProvider router={router} />
    </QueryClientProvider>
  );
}
