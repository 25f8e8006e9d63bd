// Browser-only forms of the bridge functions, with their signatures, until the bridge lands.
// TODO: import these from client/core/bridge once it exists, and delete this file.

export function isDesktop(): boolean {
  return false;
}

export async function copyText(text: string): Promise<boolean> {
  try {
    if (typeof navigator === 'undefined' || !navigator.clipboard) return false;
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

export function openExternal(address: string): Promise<void> {
  window.open(address, '_blank', 'noopener,noreferrer');
  return Promise.resolve();
}
