import { QueryClientProvider } from '@tanstack/react-query';
import { render, screen } from '@testing-library/react';
import { createMemoryRouter, matchRoutes, Outlet, RouterProvider } from 'react-router';
import { describe, expect, it } from 'vitest';
import { routes, settingsSections } from '../core/routes';
import { createTestQueryClient } from '../test/render-with-providers';
import { appRoutes, shellRoutes } from './app-routes';
import { navItems } from './navigation/nav-items';

/** The route a path ends on, as the route table matches it. */
function leafFor(path: string) {
  return matchRoutes(appRoutes, path)?.at(-1)?.route;
}

describe('the route table', () => {
  it.each(navItems.map((item) => [item.label, item.route] as const))(
    'has a screen for the navigation item %s',
    (_label, path) => {
      const leaf = leafFor(path);
      expect(leaf).toBeDefined();
      expect(leaf?.path).not.toBe('*');
    },
  );

  it.each([
    routes.project('p-1'),
    routes.repository('r-1'),
    routes.pullRequest('pr-1'),
    routes.deployment('d-1'),
    ...settingsSections.map((section) => routes.settings(section.id)),
  ])('has a screen for %s', (path) => {
    expect(leafFor(path)?.path).not.toBe('*');
  });

  it.each(['/nowhere', '/projects/p-1/extra', '/pull-requests/1/files/2'])(
    'leads %s to the not-found view',
    (path) => {
      expect(leafFor(path)?.path).toBe('*');
    },
  );

  it('gives each top-level route the route error view', () => {
    expect(appRoutes.map((route) => route.path)).toEqual(['/login', '/auth/callback', '/']);
    for (const route of appRoutes) expect(route.errorElement).toBeTruthy();
  });

  it('replaces "/settings" by "/settings/general" without a history entry of its own', async () => {
    const router = createMemoryRouter([{ path: '/', element: <Outlet />, children: shellRoutes }], {
      initialEntries: ['/issues'],
    });
    // Both screens read data, so they need the query cache the app gives every screen.
    render(
      <QueryClientProvider client={createTestQueryClient()}>
        <RouterProvider router={router} />
      </QueryClientProvider>,
    );
    await router.navigate('/settings');
    // Screens are loaded on demand, which takes a while on a busy machine.
    await screen.findByRole('heading', { name: 'Settings' }, { timeout: 10_000 });
    expect(router.state.location.pathname).toBe('/settings/general');

    await router.navigate(-1);
    await screen.findByRole('heading', { name: 'Issues' }, { timeout: 10_000 });
    expect(router.state.location.pathname).toBe('/issues');
  }, 20_000);
});
