import { hostBridge } from './host-bridge';

export interface AppInfo {
  version: string;
  platform: string;
  native: boolean;
}

const APP_VERSION = '0.1.0';

function browserPlatform(): string {
  return (typeof navigator !== 'undefined' && navigator.platform) || 'unknown';
}

/** The app's version and platform, and whether it runs in the desktop host. */
export async function getAppInfo(): Promise<AppInfo> {
  const host = hostBridge();
  if (!host) return { version: APP_VERSION, platform: browserPlatform(), native: false };
  try {
    const version = await host.invoke<string>('plugin:app|version');
    return { version, platform: host.os.platform, native: true };
  } catch {
    return { version: APP_VERSION, platform: browserPlatform(), native: true };
  }
}

/** The version of the host's web engine, or null outside the host or on failure. */
export async function getHostRuntimeVersion(): Promise<string | null> {
  const host = hostBridge();
  if (!host) return null;
  try {
    return await host.invoke<string>('plugin:app|host_runtime_version');
  } catch {
    return null;
  }
}
