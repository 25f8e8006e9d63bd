import { ApiError } from '../../../core/api';
import { formatDuration } from '../../../core/format';
import type { HealthStatus } from '@vantor/contract';
import type { Tone } from '../../../core/vocabulary';

const versionAfter = (userAgent: string, marker: RegExp): string | null => {
  const found = marker.exec(userAgent);
  if (!found) return null;
  return found[1] || '?';
};

/** The engine that renders the window, read from its user agent. */
export function webViewEngine(userAgent: string | null | undefined): string {
  if (!userAgent) return 'Unknown';
  const edge = versionAfter(userAgent, /Edg\/(\d[\d.]*)?/);
  if (edge) return `WebView2 (Chromium ${edge})`;
  const chrome = versionAfter(userAgent, /Chrome\/(\d[\d.]*)?/);
  if (chrome) return `Chromium ${chrome}`;
  if (/Safari/.test(userAgent)) {
    const webkit = versionAfter(userAgent, /Version\/(\d[\d.]*)?/);
    if (webkit) return `WebKit ${webkit}`;
  }
  const gecko = versionAfter(userAgent, /Firefox\/(\d[\d.]*)?/);
  if (gecko) return `Gecko ${gecko}`;
  return 'Unknown engine';
}

export function healthDetail(health: HealthStatus): string {
  return `${health.status} · API ${health.version} · store ${health.store} · up ${formatDuration(health.uptime_s * 1000)}`;
}

export interface UpdateOutcome {
  readonly tone: Tone;
  readonly text: string;
}

/** What a check for updates found: the health answer's version against the running one. */
export function updateOutcome(
  running: string,
  channelLabel: string,
  answer: { readonly version: string } | { readonly error: unknown },
): UpdateOutcome {
  if ('error' in answer) {
    return {
      tone: 'warning',
      text:
        answer.error instanceof ApiError
          ? `Update check failed: ${answer.error.message}`
          : 'The update service could not be reached.',
    };
  }
  const channel = channelLabel.toLowerCase();
  if (answer.version === running) {
    return { tone: 'success', text: `You are on the latest ${channel} build (${running}).` };
  }
  return {
    tone: 'accent',
    text: `Version ${answer.version} is available on the ${channel} channel. Restart Vantor Tarnhold to install it.`,
  };
}
