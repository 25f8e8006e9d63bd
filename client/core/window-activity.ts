import { useSyncExternalStore } from 'react';

/**
 * Where the window stands for the person using it: in front and focused, shown but behind
 * another window, or not shown at all (minimised, or a hidden browser tab).
 */
export type WindowActivity = 'focused' | 'unfocused' | 'hidden';

export function windowActivity(doc: Document): WindowActivity {
  if (doc.visibilityState === 'hidden') return 'hidden';
  return doc.hasFocus() ? 'focused' : 'unfocused';
}

function subscribe(win: Window, onChange: () => void): () => void {
  win.addEventListener('focus', onChange);
  win.addEventListener('blur', onChange);
  win.document.addEventListener('visibilitychange', onChange);
  return () => {
    win.removeEventListener('focus', onChange);
    win.removeEventListener('blur', onChange);
    win.document.removeEventListener('visibilitychange', onChange);
  };
}

/**
 * Keeps `data-window` on the root element equal to the window's activity, so that the styles
 * can rest endless motion where nobody sees it: every frame of an animation makes the engine
 * composite the whole window again, which costs a core without a GPU. Returns the stop function.
 */
export function reflectWindowActivity(win: Window = window): () => void {
  const update = () => {
    win.document.documentElement.dataset.window = windowActivity(win.document);
  };
  update();
  return subscribe(win, update);
}

const subscribeToWindow = (onChange: () => void) => subscribe(window, onChange);
const readWindow = () => windowActivity(document);
const readOnServer = (): WindowActivity => 'focused';

/** The window's activity, following it. */
export function useWindowActivity(): WindowActivity {
  return useSyncExternalStore(subscribeToWindow, readWindow, readOnServer);
}
