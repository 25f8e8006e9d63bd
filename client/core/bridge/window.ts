import { hostBridge, type HostBridge } from './host-bridge';

/** The host window this document is in. */
export interface DesktopWindow {
  readonly label: string;
}

/** The current host window, or null outside the host. */
export function currentWindow(): DesktopWindow | null {
  try {
    const label = hostBridge()?.metadata.currentWindow.label;
    return label ? { label } : null;
  } catch {
    return null;
  }
}

function send(command: string): boolean {
  const host: HostBridge | undefined = hostBridge();
  const window = currentWindow();
  if (!host || !window) return false;
  host.invoke(command, { label: window.label }).catch((error: unknown) => {
    console.warn(`[Vantor] ${command} failed`, error);
  });
  return true;
}

/** The custom title bar's window buttons; each is false without a host window. */
export const windowControls = {
  minimize: (): boolean => send('plugin:window|minimize'),
  toggleMaximize: (): boolean => send('plugin:window|toggle_maximize'),
  close: (): boolean => send('plugin:window|close'),
  startDragging: (): boolean => send('plugin:window|start_dragging'),
  async isMaximized(): Promise<boolean> {
    const host = hostBridge();
    const window = currentWindow();
    if (!host || !window) return false;
    try {
      return await host.invoke<boolean>('plugin:window|is_maximized', { label: window.label });
    } catch {
      return false;
    }
  },
};
