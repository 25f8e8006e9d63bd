import { describe, expect, it } from 'vitest';
import { isApplePlatform } from './chords';
import { formatShortcut } from './format-shortcut';

describe('formatShortcut', () => {
  it.each([
    ['mod+k', 'Ctrl+K', '⌘K'],
    ['mod+shift+n', 'Ctrl+Shift+N', '⌘⇧N'],
    ['g h', 'G H', 'G H'],
    ['shift+?', 'Shift+?', '⇧?'],
    ['alt+enter', 'Alt+enter', '⌥enter'],
    ['ctrl+tab', 'Ctrl+tab', 'Ctrltab'],
    ['mod+,', 'Ctrl+,', '⌘,'],
    ['/', '/', '/'],
  ])('shows %s as %s, or %s on Apple systems', (sequence, other, apple) => {
    expect(formatShortcut(sequence, false)).toBe(other);
    expect(formatShortcut(sequence, true)).toBe(apple);
  });

  it.each([
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5)', true],
    ['Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)', true],
    ['Mozilla/5.0 (IPAD; CPU OS 17_0)', true],
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64) Edg/126.0', false],
    ['Mozilla/5.0 (X11; Linux x86_64)', false],
  ])('recognises Apple systems by the user agent %s', (userAgent, apple) => {
    expect(isApplePlatform(userAgent)).toBe(apple);
  });
});
