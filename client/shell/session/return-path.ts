/** What the guard hands to the sign-in screens: where the user was going. */
export interface FromState {
  readonly from: string;
}

export const fromState = (from: string): FromState => ({ from });

/**
 * The "from" location of a navigation's state when it is a path inside this client that
 * `refused` does not rule out; "/" otherwise. Anything but a plain absolute path ("//host",
 * "https:…") could take the window elsewhere, so it is never followed.
 */
export function returnPath(state: unknown, refused: (pathname: string) => boolean): string {
  const from = (state as Partial<FromState> | null | undefined)?.from;
  if (typeof from !== 'string' || !from.startsWith('/') || /^\/[/\\]/.test(from)) return '/';
  const pathname = from.split(/[?#]/, 1)[0] ?? '';
  return refused(pathname) ? '/' : from;
}
