import {
  chordFromEvent,
  chordHasMod,
  isApplePlatform,
  isEditableTarget,
  parseSequence,
} from './chords';

/** How long a started sequence such as "g …" waits for its next key. */
export const SEQUENCE_TIMEOUT_MS = 1_200;

export interface ShortcutOptions {
  /** Default true. */
  enabled?: boolean;
  /** Fires while typing in a text field too; default false. */
  allowInInput?: boolean;
  /** Default true. */
  preventDefault?: boolean;
}

export type ShortcutHandler = (event: KeyboardEvent) => void;

interface Binding {
  readonly chords: readonly string[];
  readonly sequence: string;
  readonly handler: ShortcutHandler;
  readonly allowInInput: boolean;
  readonly preventDefault: boolean;
}

export interface ShortcutRegistry {
  /** Adds a binding until the returned function is called. */
  register(sequence: string, handler: ShortcutHandler, options?: ShortcutOptions): () => void;
}

/**
 * One key-down listener on `target` for every binding, attached while at least one exists.
 * The keys of an unfinished sequence are kept for {@link SEQUENCE_TIMEOUT_MS}.
 */
export function createShortcutRegistry(
  target: Pick<Window, 'addEventListener' | 'removeEventListener'>,
  apple: boolean = isApplePlatform(),
): ShortcutRegistry {
  const bindings = new Set<Binding>();
  let pending: string[] = [];
  let timer: ReturnType<typeof setTimeout> | undefined;

  function clearPending() {
    pending = [];
    clearTimeout(timer);
    timer = undefined;
  }

  // Plain keys belong to a text field; only a single chord with the command modifier reaches
  // through it ("mod+b" works while typing, "g h" and "/" do not).
  function candidatesFor(editable: boolean): Binding[] {
    return [...bindings].filter(
      (binding) =>
        !editable ||
        binding.allowInInput ||
        (binding.chords.length === 1 && chordHasMod(binding.chords[0] ?? '')),
    );
  }

  function onKeyDown(event: KeyboardEvent) {
    if (event.isComposing) return;
    const chord = chordFromEvent(event, apple);
    if (chord === null) return;
    const candidates = candidatesFor(isEditableTarget(event.target));
    pending.push(chord);
    const typed = pending.join(' ');

    const complete = candidates.filter((binding) => binding.sequence === typed);
    if (complete.length > 0) {
      clearPending();
      if (complete.some((binding) => binding.preventDefault)) event.preventDefault();
      for (const binding of complete) binding.handler(event);
      return;
    }
    if (candidates.some((binding) => binding.sequence.startsWith(`${typed} `))) {
      clearTimeout(timer);
      timer = setTimeout(clearPending, SEQUENCE_TIMEOUT_MS);
      return;
    }
    clearPending();
  }

  return {
    register(sequence, handler, options = {}) {
      const chords = parseSequence(sequence);
      if (options.enabled === false || chords.length === 0) return () => undefined;
      const binding: Binding = {
        chords,
        sequence: chords.join(' '),
        handler,
        allowInInput: options.allowInInput ?? false,
        preventDefault: options.preventDefault ?? true,
      };
      if (bindings.size === 0) target.addEventListener('keydown', onKeyDown);
      bindings.add(binding);
      return () => {
        if (!bindings.delete(binding)) return;
        if (bindings.size === 0) {
          target.removeEventListener('keydown', onKeyDown);
          clearPending();
        }
      };
    },
  };
}
