import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { describe, expect, it } from 'vitest';
import { LocationProbe } from '../../test/location-probe';
import { useAddressTab } from './use-address-tab';

const TABS = ['files', 'commits', 'checks'] as const;

function Screen() {
  const [tab, selectTab] = useAddressTab(TABS, 'files');
  return (
    <>
      {['commits', 'files', 'nonsense'].map((name) => (
        <button key={name} type="button" onClick={() => selectTab(name)}>
          {name}
        </button>
      ))}
      <output aria-label="Tab">{tab}</output>
      <LocationProbe />
    </>
  );
}

function renderAt(address: string) {
  const router = createMemoryRouter(
    [
      { path: '/', element: <p>Before</p> },
      { path: '/pr', element: <Screen /> },
    ],
    { initialEntries: ['/', address], initialIndex: 1 },
  );
  render(<RouterProvider router={router} />);
  return router;
}

const shown = () => screen.getByRole('status', { name: 'Tab' }).textContent;
const address = () => screen.getByRole('status', { name: 'Address' }).textContent;

describe('useAddressTab', () => {
  it.each([
    ['/pr', 'files'],
    ['/pr?tab=checks', 'checks'],
    ['/pr?tab=bogus', 'files'],
    ['/pr?tab=', 'files'],
    ['/pr?tab=Checks', 'files'],
    ['/pr?tab=__proto__', 'files'],
  ])('reads %s as the %s tab', (start, tab) => {
    renderAt(start);
    expect(shown()).toBe(tab);
  });

  it('names only a chosen tab other than the default, keeps other parameters and adds no history', async () => {
    const user = userEvent.setup();
    const select = (name: string) => user.click(screen.getByRole('button', { name }));
    const router = renderAt('/pr?tab=bogus&q=retry');
    await select('commits');
    expect(address()).toBe('/pr?tab=commits&q=retry');
    expect(shown()).toBe('commits');
    await select('files');
    expect(address()).toBe('/pr?q=retry');
    await select('nonsense');
    expect(address()).toBe('/pr?q=retry');

    // Back leaves the screen: switching replaced the entry it opened on.
    await act(() => router.navigate(-1));
    expect(screen.getByText('Before')).toBeInTheDocument();
  });
});
