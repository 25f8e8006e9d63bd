import { hostBridge } from './host-bridge';

const OPENABLE_SCHEMES = new Set(['http:', 'https:', 'mailto:', 'tel:']);

/** Whether an address is a web, mail or phone address: the only kinds opened outside the app. */
export function isOpenableAddress(address: string): boolean {
  try {
    return OPENABLE_SCHEMES.has(new URL(address).protocol);
  } catch {
    return false;
  }
}

/**
 * Opens an address with the system browser, or in a new browsing context without opener.
 * Addresses come from servers too (a check's details, an authorisation page), so anything
 * other than a web, mail or phone address is refused here, before either path.
 */
export async function openExternal(address: string): Promise<void> {
  if (!isOpenableAddress(address)) {
    throw new Error('Only web, mail and phone addresses open outside the app.');
  }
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
