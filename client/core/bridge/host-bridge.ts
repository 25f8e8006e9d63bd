import { DesktopUnavailableError } from './desktop-unavailable-error';

/** What the desktop host injects into every document before any script runs. */
export interface HostBridge {
  invoke<T>(
    command: string,
    args?: object,
    options?: { headers?: Record<string, string> },
  ): Promise<T>;
  transformCallback(callback: (data: unknown) => void, once?: boolean): number;
  unregisterCallback(id: number): void;
  readonly metadata: { readonly currentWindow: { readonly label: string } };
  readonly os: { readonly platform: string };
}

declare global {
  interface Window {
    __VANTOR_HOST__?: HostBridge;
  }
}

/** The host's bridge, or undefined in a plain browser. */
export function hostBridge(): HostBridge | undefined {
  return typeof window === 'undefined' ? undefined : window.__VANTOR_HOST__;
}

/** True inside the Vantor Tarnhold desktop host. */
export function isDesktop(): boolean {
  return hostBridge() !== undefined;
}

/** Invokes a host command; outside the host it rejects with DesktopUnavailableError. */
export function invoke<T>(command: string, args: object = {}): Promise<T> {
  const host = hostBridge();
  if (!host) return Promise.reject(new DesktopUnavailableError('This feature'));
  return host.invoke<T>(command, args);
}
