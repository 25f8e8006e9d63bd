import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { HostBridge } from '../../core/bridge/host-bridge';
import { uiStore } from '../../core/stores';
import { renderWithProviders } from '../../test/render-with-providers';
import { takePaletteSeed } from '../palette/palette-seed';
import { TitleSearch } from './title-search';
import { WindowControls } from './window-controls';

describe('WindowControls', () => {
  afterEach(() => {
    delete window.__VANTOR_HOST__;
  });

  it('are three inert dots outside the desktop host', () => {
    const { container } = renderWithProviders(<WindowControls />);
    expect(screen.queryAllByRole('button')).toHaveLength(0);
    expect(container.firstElementChild).toHaveAttribute('aria-hidden', 'true');
    expect(container.firstElementChild?.children).toHaveLength(3);
  });

  it('close, minimise and maximise the host window', async () => {
    const invoke = vi.fn().mockResolvedValue(undefined);
    window.__VANTOR_HOST__ = {
      invoke,
      metadata: { currentWindow: { label: 'main' } },
    } as unknown as HostBridge;
    renderWithProviders(<WindowControls />);

    const buttons = screen.getAllByRole('button');
    expect(buttons.map((button) => button.getAttribute('aria-label'))).toEqual([
      'Close window',
      'Minimise window',
      'Maximise window',
    ]);
    for (const button of buttons) await userEvent.click(button);
    expect(invoke.mock.calls).toEqual([
      ['plugin:window|close', { label: 'main' }],
      ['plugin:window|minimize', { label: 'main' }],
      ['plugin:window|toggle_maximize', { label: 'main' }],
    ]);
  });
});

describe('TitleSearch', () => {
  afterEach(() => {
    uiStore.setState({ paletteOpen: false });
    takePaletteSeed();
  });

  const box = () =>
    screen.getByRole('textbox', { name: 'Search anything — opens the command palette' });

  it.each([
    ['a printable character', 'd', 'd'],
    ['Enter', '{Enter}', ''],
    ['Space', ' ', ''],
  ])('opens the palette on %s and hands over %j', async (_case, keys, seed) => {
    renderWithProviders(<TitleSearch />);
    box().focus();
    await userEvent.keyboard(keys);
    expect(uiStore.getState().paletteOpen).toBe(true);
    expect(takePaletteSeed()).toBe(seed);
    expect(takePaletteSeed()).toBe('');
    expect(box()).not.toHaveFocus();
  });

  it('leaves keys with Ctrl or Alt alone and never takes text itself', async () => {
    renderWithProviders(<TitleSearch />);
    box().focus();
    await userEvent.keyboard('{Control>}c{/Control}{Alt>}x{/Alt}');
    expect(uiStore.getState().paletteOpen).toBe(false);
    expect(box()).toHaveValue('');
  });

  it('takes the focus on "/"', async () => {
    renderWithProviders(<TitleSearch />);
    await userEvent.keyboard('/');
    expect(box()).toHaveFocus();
    expect(uiStore.getState().paletteOpen).toBe(false);
  });
});
