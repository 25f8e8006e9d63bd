import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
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
  });

  it('shows an address that is not a web address as text, not as a link', () => {
    render(<ExternalLink href="javascript:alert(1)">Details</ExternalLink>);
    expect(screen.queryByRole('link')).toBeNull();
    expect(screen.getByText('Details')).toBeInTheDocument();
  });
});
