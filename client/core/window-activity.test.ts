import { afterEach, describe, expect, it, vi } from 'vitest';
import { reflectWindowActivity } from './window-activity';

function setWindow(visibility: DocumentVisibilityState, focused: boolean) {
  vi.spyOn(document, 'visibilityState', 'get').mockReturnValue(visibility);
  vi.spyOn(document, 'hasFocus').mockReturnValue(focused);
}

const shown = () => document.documentElement.dataset.window;

describe('reflectWindowActivity', () => {
  afterEach(() => {
    vi.restoreAllMocks();
    delete document.documentElement.dataset.window;
  });

  it('follows focus, blur and visibility until stopped', () => {
    setWindow('visible', true);
    const stop = reflectWindowActivity();
    expect(shown()).toBe('focused');

    setWindow('visible', false);
    window.dispatchEvent(new Event('blur'));
    expect(shown()).toBe('unfocused');

    // A minimised window is hidden whatever its focus.
    setWindow('hidden', true);
    document.dispatchEvent(new Event('visibilitychange'));
    expect(shown()).toBe('hidden');

    setWindow('visible', true);
    window.dispatchEvent(new Event('focus'));
    expect(shown()).toBe('focused');

    stop();
    setWindow('hidden', false);
    document.dispatchEvent(new Event('visibilitychange'));
    expect(shown()).toBe('focused');
  });
});
