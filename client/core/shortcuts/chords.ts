/** Modifiers in the order a chord names them. */
const MODIFIER_ORDER = ['mod', 'ctrl', 'alt', 'shift'] as const;
const MODIFIER_KEYS = new Set(['Control', 'Meta', 'Alt', 'Shift', 'AltGraph', 'CapsLock', 'OS']);
const EDITABLE_TAGS = new Set(['INPUT', 'TEXTAREA', 'SELECT']);

/** Apple systems use Command where others use Ctrl. */
export function isApplePlatform(
  userAgent: string = typeof navigator === 'undefined' ? '' : navigator.userAgent,
): boolean {
  return /mac|iphone|ipad/i.test(userAgent);
}

/** A chord with its modifiers in one order, so that "shift+mod+n" and "mod+shift+n" agree. */
function normalizeChord(chord: string): string {
  const parts = chord.split('+');
  // "+" itself is a key: "mod++" ends with an empty part after the split.
  const key = chord.endsWith('++') || chord === '+' ? '+' : (parts.pop() ?? '');
  const modifiers = new Set(parts.filter((part) => part !== ''));
  return [...MODIFIER_ORDER.filter((modifier) => modifiers.has(modifier)), key].join('+');
}

/** The chords of a sequence such as "g h" or "mod+shift+n", lower-cased and in one form. */
export function parseSequence(sequence: string): string[] {
  return sequence
    .toLowerCase()
    .split(/\s+/)
    .filter((chord) => chord !== '')
    .map(normalizeChord);
}

export function chordHasMod(chord: string): boolean {
  return chord.split('+').slice(0, -1).includes('mod');
}

/**
 * The chord of a key press, or null for a press of a modifier alone. On Apple systems a held
 * Control key is named too, so that Ctrl+G is not taken for a plain G.
 */
export function chordFromEvent(
  event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey'>,
  apple: boolean,
): string | null {
  if (!event.key || MODIFIER_KEYS.has(event.key)) return null;
  const parts: string[] = [];
  if (apple ? event.metaKey : event.ctrlKey) parts.push('mod');
  if (apple && event.ctrlKey) parts.push('ctrl');
  if (event.altKey) parts.push('alt');
  if (event.shiftKey) parts.push('shift');
  parts.push(event.key === ' ' ? 'space' : event.key.toLowerCase());
  return parts.join('+');
}

/** Whether typing into the target writes text, so that plain keys belong to it. */
export function isEditableTarget(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return (
    EDITABLE_TAGS.has(target.tagName) ||
    target.isContentEditable ||
    // Not every engine computes isContentEditable (the test document does not).
    target.closest('[contenteditable]:not([contenteditable="false"])') !== null ||
    target.getAttribute('role') === 'textbox'
  );
}
