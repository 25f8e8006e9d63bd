import { isApplePlatform, parseSequence } from './chords';

const NAMES: Record<string, readonly [other: string, apple: string]> = {
  mod: ['Ctrl', '⌘'],
  shift: ['Shift', '⇧'],
  alt: ['Alt', '⌥'],
  ctrl: ['Ctrl', 'Ctrl'],
};

/** A sequence as people read it: "mod+k" is "Ctrl+K", or "⌘K" on Apple systems. */
export function formatShortcut(sequence: string, apple: boolean = isApplePlatform()): string {
  return parseSequence(sequence)
    .map((chord) =>
      chord
        .split(/\+(?!$)/)
        .map((part) => {
          const name = NAMES[part];
          if (name) return apple ? name[1] : name[0];
          return part.length === 1 ? part.toUpperCase() : part;
        })
        .join(apple ? '' : '+'),
    )
    .join(' ');
}
