import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Avatar } from './avatar';
import { avatarInitials, avatarTone, fnv1a32 } from './avatar-appearance';

describe('avatar initials', () => {
  it.each([
    ['Jane Doe', 'JD'],
    ['  jane   van der doe ', 'JD'],
    ['octocat', 'OC'],
    ['j', 'J'],
    ['jane.doe', 'JD'],
    ['jane_m_doe', 'JD'],
    ['jane-doe', 'JD'],
    ['', '?'],
    ['  ', '?'],
    ['._-', '?'],
    ['émile zola', 'ÉZ'],
  ])('of %j is %j', (name, initials) => {
    expect(avatarInitials(name)).toBe(initials);
  });
});

describe('avatar colour', () => {
  it('hashes with 32-bit FNV-1a', () => {
    expect(fnv1a32('')).toBe(2166136261);
    expect(fnv1a32('a')).toBe(3826002220);
    expect(fnv1a32('octocat')).toBe(344042070);
  });

  it('gives the same name the same tone, whatever its case and surrounding blanks', () => {
    expect(avatarTone('Alice')).toBe('purple');
    expect(avatarTone('  alice ')).toBe('purple');
    expect(avatarTone('bob')).toBe('warning');
    expect(avatarTone('octocat')).toBe('accent');
  });

  it('takes accent for an empty name', () => {
    expect(avatarTone('   ')).toBe('accent');
  });
});

describe('Avatar', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it('is an image named after the person, with initials when there is no picture', () => {
    render(<Avatar name="Jane Doe" />);
    expect(screen.getByRole('img', { name: 'Jane Doe' })).toHaveTextContent('JD');
  });

  it('shows the initials only a moment after the picture fails', () => {
    vi.useFakeTimers();
    const { container } = render(<Avatar name="Jane Doe" src="https://example.test/jane.png" />);
    const image = container.querySelector('img');
    expect(image).not.toBeNull();
    expect(screen.getByRole('img', { name: 'Jane Doe' })).not.toHaveTextContent('JD');

    fireEvent.error(image!);
    expect(container.querySelector('img')).toBeNull();
    act(() => {
      vi.advanceTimersByTime(119);
    });
    expect(screen.getByRole('img', { name: 'Jane Doe' })).not.toHaveTextContent('JD');
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(screen.getByRole('img', { name: 'Jane Doe' })).toHaveTextContent('JD');
  });
});
