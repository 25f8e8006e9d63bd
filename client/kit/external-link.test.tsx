import { createEvent, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { describe, expect, it, onTestFinished, vi } from 'vitest';
import { ExternalLink, isExternalAddress } from './external-link';

describe('ExternalLink', () => {
  it.each([
    ['https://example.com/docs', true],
    ['http://localhost:8080', true],
    ['mailto:team@example.com', true],
    ['tel:+15551234', true],
    ['javascript:alert(1)', false],
    ['file:///etc/passwd', false],
    ['/relative/path', false],
    ['https://', false],
    ['', false],
  ])('treats %j as an external address: %s', (href, external) => {
    expect(isExternalAddress(href)).toBe(external);
  });

  it('opens in a new browsing context without referrer or opener, showing the address', () => {
    render(<ExternalLink href="https://example.com/docs" />);
    const link = screen.getByRole('link', { name: 'https://example.com/docs' });
    expect(link).toHaveAttribute('target', '_blank');
    expect(link).toHaveAttribute('rel', 'noopener noreferrer');
    // In a plain browser the link itself does the opening.
    const click = createEvent.click(link);
    fireEvent(link, click);
    expect(click.defaultPrevented).toBe(false);
  });

  it('inside the desktop host hands the address to the system browser instead', async () => {
    const invoke = vi.fn(() => Promise.resolve());
    window.__VANTOR_HOST__ = { invoke } as unknown as NonNullable<Window['__VANTOR_HOST__']>;
    onTestFinished(() => {
      delete window.__VANTOR_HOST__;
    });
    render(<ExternalLink href="https://example.com/docs">Docs</ExternalLink>);
    const click = createEvent.click(screen.getByRole('link', { name: 'Docs' }));
    fireEvent(screen.getByRole('link', { name: 'Docs' }), click);
    expect(click.defaultPrevented).toBe(true);
    await waitFor(() =>
      expect(invoke).toHaveBeenCalledWith('plugin:shell|open', {
        path: 'https://example.com/docs',
      }),
    );
  });

  it('shows an address that is not a web address as text, not as a link', () => {
    render(<ExternalLink href="javascript:alert(1)">Details</ExternalLink>);
    expect(screen.queryByRole('link')).toBeNull();
    expect(screen.getByText('Details')).toBeInTheDocument();
  });
});
