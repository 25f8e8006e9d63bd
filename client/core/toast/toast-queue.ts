import { createStore, type StoreApi } from 'zustand/vanilla';

export type ToastTone = 'neutral' | 'success' | 'danger' | 'warning' | 'info';

export interface ToastAction {
  label: string;
  onClick: () => void;
}

export interface ToastOptions {
  title: string;
  description?: string;
  /** "neutral" by default. */
  tone?: ToastTone;
  /** Milliseconds on screen, 5 000 by default; one that is not a positive number keeps it. */
  duration?: number;
  action?: ToastAction;
}

export interface Toast {
  readonly id: string;
  readonly title: string;
  readonly description: string | undefined;
  readonly tone: ToastTone;
  readonly action: ToastAction | undefined;
  /** False while it plays its exit, just before it is removed. */
  readonly open: boolean;
}

export const MAX_TOASTS = 4;
export const TOAST_DURATION_MS = 5_000;
export const TOAST_EXIT_MS = 160;
/** Longer waits overflow the browser's timers and would fire at once. */
const LONGEST_TIMER_MS = 2 ** 31 - 1;

export interface ToastQueue {
  readonly store: StoreApi<{ toasts: readonly Toast[] }>;
  /** Shows a toast and answers its id. */
  toast: (options: ToastOptions) => string;
  /** Starts closing a toast; it is removed once its exit has played. */
  dismiss: (id: string) => void;
  /** Cancels every pending timer, for when the toasts' owner goes away. */
  dispose: () => void;
}

/** "toast-{time in base 36}-{5 random base-36 characters}". */
export function toastId(time: number, random: () => number): string {
  const suffix = Array.from({ length: 5 }, () => Math.floor(random() * 36).toString(36)).join('');
  return `toast-${time.toString(36)}-${suffix}`;
}

export function createToastQueue({
  now = Date.now,
  random = Math.random,
}: { now?: () => number; random?: () => number } = {}): ToastQueue {
  const store = createStore<{ toasts: readonly Toast[] }>()(() => ({ toasts: [] }));
  /** Each toast waits for at most one thing at a time: its auto-close or its removal. */
  const timers = new Map<string, ReturnType<typeof setTimeout>>();

  const wait = (id: string, ms: number, then: () => void) => {
    clearTimeout(timers.get(id));
    timers.set(
      id,
      setTimeout(() => {
        timers.delete(id);
        then();
      }, ms),
    );
  };
  const forget = (id: string) => {
    clearTimeout(timers.get(id));
    timers.delete(id);
  };
  const remove = (id: string) =>
    store.setState(({ toasts }) => ({ toasts: toasts.filter((item) => item.id !== id) }));

  const dismiss = (id: string) => {
    const { toasts } = store.getState();
    if (!toasts.some((item) => item.id === id && item.open)) return;
    store.setState({
      toasts: toasts.map((item) => (item.id === id ? { ...item, open: false } : item)),
    });
    wait(id, TOAST_EXIT_MS, () => remove(id));
  };

  const toast = (options: ToastOptions) => {
    const item: Toast = {
      id: toastId(now(), random),
      title: options.title,
      description: options.description,
      tone: options.tone ?? 'neutral',
      action: options.action,
      open: true,
    };
    const earlier = store.getState().toasts;
    const kept = earlier.slice(-(MAX_TOASTS - 1));
    for (const pushedOut of earlier.slice(0, earlier.length - kept.length)) forget(pushedOut.id);
    store.setState({ toasts: [...kept, item] });

    const duration = options.duration ?? TOAST_DURATION_MS;
    if (Number.isFinite(duration) && duration > 0) {
      wait(item.id, Math.min(duration, LONGEST_TIMER_MS), () => dismiss(item.id));
    }
    return item.id;
  };

  const dispose = () => {
    for (const timer of timers.values()) clearTimeout(timer);
    timers.clear();
  };

  return { store, toast, dismiss, dispose };
}
