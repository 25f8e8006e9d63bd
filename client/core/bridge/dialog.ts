import { hostBridge } from './host-bridge';

/** Lets the user pick a folder; null when cancelled, failed or outside the host. */
export async function chooseFolder(title: string, defaultPath?: string): Promise<string | null> {
  const host = hostBridge();
  if (!host) return null;
  try {
    const chosen = await host.invoke<unknown>('plugin:dialog|open', {
      options: { directory: true, multiple: false, title, defaultPath },
    });
    return typeof chosen === 'string' ? chosen : null;
  } catch {
    return null;
  }
}
