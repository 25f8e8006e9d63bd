import type { BuildSettings } from '../build-settings';

declare const __BUILD_SETTINGS__: BuildSettings;

/** The client's build-time settings; fixed for the life of the document. */
export const buildSettings: BuildSettings = __BUILD_SETTINGS__;

/** The platform API base, without trailing slashes, so paths can be appended as they are. */
export const API_BASE_URL = buildSettings.apiBaseUrl.replace(/\/+$/, '');

/** The realtime address: the API base with its http scheme turned into ws, plus "/ws". */
export function realtimeUrlOf(apiBaseUrl: string): string {
  return `${apiBaseUrl.replace(/^http/, 'ws')}/ws`;
}

export const REALTIME_URL = realtimeUrlOf(API_BASE_URL);
