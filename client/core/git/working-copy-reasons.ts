/** Why a working copy cannot be fetched here, or null when it can. */
export function syncDisabledReason(desktop: boolean, path: string | null): string | null {
  if (!desktop) return 'Only the desktop app can fetch a working copy';
  if (!path) return 'Clone this repository first';
  return null;
}
