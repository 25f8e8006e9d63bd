import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { describe, expect, it } from 'vitest';
import { RouteErrorView, routeErrorText } from './route-error-view';

describe('routeErrorText', () => {
  it.each([
    [
      'an HTTP-style error with a text',
      { status: 404, statusText: 'Not Found', internal: false, data: 'No such screen.' },
      { title: '404 Not Found', description: 'No such screen.' },
    ],
    [
      'an HTTP-style error without a text',
      { status: 503, statusText: 'Service Unavailable', internal: false, data: null },
      { title: '503 Service Unavailable', description: 'The page you asked for is not available.' },
    ],
    [
      'an error',
      new TypeError('Failed to fetch dynamically imported module'),
      {
        title: 'This screen could not be opened',
        description: 'Failed to fetch dynamically imported module',
      },
    ],
    [
      'anything else',
      42,
      {
        title: 'This screen could not be opened',
        description: 'An unexpected error interrupted navigation.',
      },
    ],
  ])('describes %s', (_case, error, expected) => {
    expect(routeErrorText(error)).toEqual(expected);
  });
});

describe('RouteErrorView', () => {
  it('offers the way back to the dashboard', async () => {
    const router = createMemoryRouter(
      [
        { path: '/', element: <h1>Dashboard</h1> },
        {
          path: '/broken',
          errorElement: <RouteErrorView />,
          loader: () => {
            throw new Error('The screen code is missing.');
          },
        },
      ],
      { initialEntries: ['/broken'] },
    );
    render(<RouterProvider router={router} />);
    expect(await screen.findByText('The screen code is missing.')).toBeVisible();
    expect(screen.getByRole('button', { name: 'Retry' })).toBeVisible();

    await userEvent.click(screen.getByRole('button', { name: 'Go to dashboard' }));
    expect(await screen.findByRole('heading', { name: 'Dashboard' })).toBeVisible();
  });
});
