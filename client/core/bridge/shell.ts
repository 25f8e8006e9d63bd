import { hostBridge } from './host-bridge';

/** Opens an address with the system browser, or in a new browsing context without opener. */
export async function openExternal(address: string): Promise<void> {
  const host = hostBridge();
  if (host) {
    try {
      await host.invoke('plugin:shell|open', { path: address });
      return;
    } catch {
      // Refused by the shell scope or failed: the browser path below still works.
    }
  }
  window.open(address, '_blank', 'noopener,noreferrer');
}
