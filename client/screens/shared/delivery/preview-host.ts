/**
 * The host an address points at. Text that is not an address loses a leading http(s) scheme and
 * everything from its first "/"; null when there is no address.
 */
export function previewHost(url: string | null | undefined): string | null {
  if (typeof url !== 'string' || url.trim() === '') return null;
  try {
    const host = new URL(url).host;
    if (host !== '') return host;
  } catch {
    // Not an address: read the host from the text below.
  }
  const rest = url.replace(/^https?:\/\//i, '');
  const slash = rest.indexOf('/');
  return slash === -1 ? rest : rest.slice(0, slash);
}

/** The address when it is a web address; anything else a server sends is never opened. */
export function openableUrl(url: string | null | undefined): string | null {
  return typeof url === 'string' && /^https?:\/\/\S/i.test(url.trim()) ? url.trim() : null;
}
