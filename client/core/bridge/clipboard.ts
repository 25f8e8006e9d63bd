import { hostBridge } from './host-bridge';

/** Copies text; true when the host's or the browser's clipboard took it. */
export async function copyText(text: string): Promise<boolean> {
  const host = hostBridge();
  if (host) {
    try {
      await host.invoke('plugin:clipboard-manager|write_text', { text });
      return true;
    } catch {
      // Fall through to the browser clipboard.
    }
  }
  if (typeof navigator === 'undefined' || !navigator.clipboard) return false;
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}
