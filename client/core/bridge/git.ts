import { DesktopUnavailableError } from './desktop-unavailable-error';
import { listen } from './events';
import { hostBridge } from './host-bridge';

/** How a failed git command reaches the screens. */
export interface GitFailure {
  code: string;
  message: string;
}

function asGitFailure(failure: unknown): GitFailure {
  if (
    typeof failure === 'object' &&
    failure !== null &&
    'code' in failure &&
    'message' in failure
  ) {
    return { code: String(failure.code), message: String(failure.message) };
  }
  return {
    code: 'GIT_ERROR',
    message: failure instanceof Error ? failure.message : String(failure),
  };
}

/** Runs a local git command in the host; failures are thrown as { code, message }. */
export async function invokeGit<T>(command: string, args: object = {}): Promise<T> {
  const host = hostBridge();
  if (!host) throw new DesktopUnavailableError('Git');
  try {
    return await host.invoke<T>(command, args);
  } catch (failure) {
    if (failure instanceof DesktopUnavailableError) throw failure;
    // Screens show git failures as { code, message }; the promise carries that plain value.
    // eslint-disable-next-line @typescript-eslint/only-throw-error
    throw asGitFailure(failure);
  }
}

/** Calls back with each "git://progress" payload; returns the unsubscribe function. */
export function onGitProgress<T = unknown>(callback: (payload: T) => void): () => void {
  if (!hostBridge()) return () => undefined;
  let unlisten: (() => void) | undefined;
  let stopped = false;
  listen<T>('git://progress', (event) => callback(event.payload))
    .then((stop) => {
      if (stopped) stop();
      else unlisten = stop;
    })
    .catch(() => undefined);
  return () => {
    stopped = true;
    unlisten?.();
  };
}
