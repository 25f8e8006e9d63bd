import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../test/render-with-providers';
import { CopyButton } from './copy-button';

function stubClipboard(writeText: (text: string) => Promise<void>) {
  Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } });
}

describe('CopyButton', () => {
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it('copies the value without clicking what it sits in, then says so', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    const onRowClick = vi.fn();
    renderWithProviders(
      <div onClick={onRowClick}>
        <CopyButton value="4f2a9c1" label="Copy commit SHA" />
      </div>,
    );
    // User events would install their own clipboard; stub the one the button uses after setup.
    const user = userEvent.setup();
    stubClipboard(writeText);
    await user.click(screen.getByRole('button', { name: 'Copy commit SHA' }));
    expect(writeText).toHaveBeenCalledWith('4f2a9c1');
    expect(onRowClick).not.toHaveBeenCalled();
    expect(await screen.findByRole('button', { name: 'Copied' })).toBeInTheDocument();
  });

  it('says when the clipboard is unavailable', async () => {
    renderWithProviders(<CopyButton value="x" />);
    const user = userEvent.setup();
    stubClipboard(() => Promise.reject(new Error('denied')));
    await user.click(screen.getByRole('button', { name: 'Copy' }));
    expect(
      await screen.findByRole('button', { name: 'Clipboard unavailable' }),
    ).toBeInTheDocument();
  });
});
