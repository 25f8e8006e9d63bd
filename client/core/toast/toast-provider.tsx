import { createContext, useContext, useEffect, useState, type ReactNode } from 'react';
import { useStore } from 'zustand';
import { createToastQueue, type Toast, type ToastQueue } from './toast-queue';

const ToastContext = createContext<ToastQueue | null>(null);

/** Owns the toasts of the window; mounted once, around everything that raises them. */
export function ToastProvider({ children }: { children: ReactNode }) {
  const [queue] = useState(createToastQueue);
  useEffect(() => () => queue.dispose(), [queue]);
  return <ToastContext value={queue}>{children}</ToastContext>;
}

export interface ToastControls {
  toast: ToastQueue['toast'];
  dismiss: ToastQueue['dismiss'];
}

const outsideProvider: ToastControls = { toast: () => '', dismiss: () => undefined };

/** Raises and closes toasts; outside the provider both do nothing. */
export function useToast(): ToastControls {
  const queue = useContext(ToastContext);
  return queue ? { toast: queue.toast, dismiss: queue.dismiss } : outsideProvider;
}

const emptyStore = createToastQueue().store;

/** The toasts on screen, oldest first, for the view that draws them. */
export function useToasts(): readonly Toast[] {
  const queue = useContext(ToastContext);
  return useStore(queue?.store ?? emptyStore, (state) => state.toasts);
}
