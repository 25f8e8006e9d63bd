import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  createShortcutRegistry,
  SEQUENCE_TIMEOUT_MS,
  type ShortcutOptions,
  type ShortcutRegistry,
} from './shortcut-registry';

interface Press {
  key: string;
  ctrlKey?: boolean;
  metaKey?: boolean;
  altKey?: boolean;
  shiftKey?: boolean;
}

function press(target: EventTarget, init: Press): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
  target.dispatchEvent(event);
  return event;
}

function withAttribute(name: string, value: string): HTMLElement {
  const element = document.createElement('div');
  element.setAttribute(name, value);
  return element;
}

const typeKeys = (target: EventTarget, keys: string) =>
  keys.split(' ').forEach((key) => press(target, { key }));

describe('the shortcut registry', () => {
  let registry: ShortcutRegistry;
  let removals: (() => void)[];
  let field: HTMLInputElement;

  beforeEach(() => {
    vi.useFakeTimers();
    registry = createShortcutRegistry(window, false);
    removals = [];
    field = document.createElement('input');
    document.body.append(field);
  });

  afterEach(() => {
    removals.forEach((remove) => remove());
    field.remove();
    vi.useRealTimers();
  });

  function bind(sequence: string, options?: ShortcutOptions) {
    const handler = vi.fn();
    removals.push(registry.register(sequence, handler, options));
    return handler;
  }

  it('fires a two-key sequence typed within the time limit', () => {
    const home = bind('g h');
    press(document.body, { key: 'g' });
    vi.advanceTimersByTime(SEQUENCE_TIMEOUT_MS - 100);
    press(document.body, { key: 'h' });
    expect(home).toHaveBeenCalledOnce();
  });

  it('forgets the first key after 1.2 s', () => {
    const home = bind('g h');
    press(document.body, { key: 'g' });
    vi.advanceTimersByTime(1_300);
    press(document.body, { key: 'h' });
    expect(home).not.toHaveBeenCalled();
  });

  it('restarts the wait with every key that continues a sequence', () => {
    const deep = bind('g x h');
    press(document.body, { key: 'g' });
    vi.advanceTimersByTime(1_000);
    press(document.body, { key: 'x' });
    vi.advanceTimersByTime(1_000);
    press(document.body, { key: 'h' });
    expect(deep).toHaveBeenCalledOnce();
  });

  it('drops a sequence that no binding continues, so the next one starts afresh', () => {
    const home = bind('g h');
    typeKeys(document.body, 'g q h');
    expect(home).not.toHaveBeenCalled();
    typeKeys(document.body, 'g h');
    expect(home).toHaveBeenCalledOnce();
  });

  it('fires a single key, lower-cased, and prevents its default only when asked', () => {
    const slash = bind('/');
    const quiet = bind('x', { preventDefault: false });
    expect(press(document.body, { key: '/' }).defaultPrevented).toBe(true);
    expect(press(document.body, { key: 'X' }).defaultPrevented).toBe(false);
    expect(slash).toHaveBeenCalledOnce();
    expect(quiet).toHaveBeenCalledOnce();
  });

  it.each([
    ['mod+k', { key: 'k', ctrlKey: true }, false],
    ['mod+shift+n', { key: 'N', ctrlKey: true, shiftKey: true }, false],
    ['shift+mod+n', { key: 'N', ctrlKey: true, shiftKey: true }, false],
    ['shift+?', { key: '?', shiftKey: true }, false],
    ['mod+,', { key: ',', ctrlKey: true }, false],
    ['alt+space', { key: ' ', altKey: true }, false],
    ['mod+k', { key: 'k', metaKey: true }, true],
  ])('matches %s with its modifiers', (sequence, init, apple) => {
    registry = createShortcutRegistry(window, apple);
    const handler = bind(sequence);
    press(document.body, init);
    expect(handler).toHaveBeenCalledOnce();
  });

  it.each([
    ['k', { key: 'k', ctrlKey: true }, false],
    ['mod+k', { key: 'k', metaKey: true }, false],
    ['mod+k', { key: 'k', ctrlKey: true }, true],
    ['g', { key: 'g', ctrlKey: true }, true],
    ['mod+shift+n', { key: 'n', ctrlKey: true }, false],
  ])('does not take %s for a press with other modifiers', (sequence, init, apple) => {
    registry = createShortcutRegistry(window, apple);
    const handler = bind(sequence);
    press(document.body, init);
    expect(handler).not.toHaveBeenCalled();
  });

  it('ignores a press of a modifier alone, even in the middle of a sequence', () => {
    const newNotification = bind('g n');
    press(document.body, { key: 'g' });
    press(document.body, { key: 'Shift', shiftKey: true });
    press(document.body, { key: 'n' });
    expect(newNotification).toHaveBeenCalledOnce();
  });

  describe('in a text field', () => {
    it('leaves plain keys and sequences to the field', () => {
      const home = bind('g h');
      const slash = bind('/');
      typeKeys(field, 'g h /');
      expect(home).not.toHaveBeenCalled();
      expect(slash).not.toHaveBeenCalled();
    });

    it('still fires a single chord with the command modifier', () => {
      const sidebar = bind('mod+b');
      const event = press(field, { key: 'b', ctrlKey: true });
      expect(sidebar).toHaveBeenCalledOnce();
      expect(event.defaultPrevented).toBe(true);
    });

    it('fires bindings that allow it', () => {
      const escape = bind('escape', { allowInInput: true });
      press(field, { key: 'Escape' });
      expect(escape).toHaveBeenCalledOnce();
    });

    it.each([
      ['text area', () => document.createElement('textarea')],
      ['select', () => document.createElement('select')],
      ['content-editable element', () => withAttribute('contenteditable', 'true')],
      ['element with the textbox role', () => withAttribute('role', 'textbox')],
    ])('counts a %s as a text field', (_name, create) => {
      const element = create();
      document.body.append(element);
      const home = bind('g h');
      typeKeys(element, 'g h');
      element.remove();
      expect(home).not.toHaveBeenCalled();
    });
  });

  it('skips disabled bindings and stops listening once the last binding leaves', () => {
    const disabled = bind('d', { enabled: false });
    const handler = vi.fn();
    const remove = registry.register('e', handler);
    press(document.body, { key: 'd' });
    remove();
    press(document.body, { key: 'e' });
    expect(disabled).not.toHaveBeenCalled();
    expect(handler).not.toHaveBeenCalled();
  });

  it('runs every binding of the same sequence', () => {
    const first = bind('g h');
    const second = bind('G  H');
    typeKeys(document.body, 'g h');
    expect(first).toHaveBeenCalledOnce();
    expect(second).toHaveBeenCalledOnce();
  });
});
