import { z } from 'zod';
import { BACKGROUND_KINDS, simulateActivity } from '../domain/background';
import type { Platform } from '../domain/platform';
import { faultsSchema } from '../faults';
import { ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { publicRoute, type Route } from '../http/router';

/** What the control endpoints reach beyond the platform itself. */
export interface ControlParts {
  reset(): void;
  expireAccessTokens(): number;
  dropRealtime(): number;
  setActivityInterval(seconds: number): void;
}

const simulation = z
  .object({
    pace: z.number().min(0.01).max(1000),
    failure_rate: z.number().min(0).max(1),
    activity_interval_seconds: z.number().min(0).max(86_400),
  })
  .partial()
  .strict();

const activity = z.object({ kind: z.enum(BACKGROUND_KINDS).optional() }).strict();

/** Test-only endpoints under /__sandbox, mounted only when SANDBOX_CONTROL=1. */
export function controlRoutes(platform: Platform, parts: ControlParts): Route[] {
  return [
    publicRoute('GET', '/__sandbox/faults', () => ok(platform.faults)),

    publicRoute('POST', '/__sandbox/faults', ({ body }) => {
      platform.faults = { ...platform.faults, ...parseBody(faultsSchema.partial().strict(), body) };
      return ok(platform.faults);
    }),

    publicRoute('POST', '/__sandbox/reset', () => {
      parts.reset();
      return ok({ status: 'reset' });
    }),

    publicRoute('POST', '/__sandbox/simulation', ({ body }) => {
      const change = parseBody(simulation, body);
      if (change.pace !== undefined) platform.scheduler.pace = change.pace;
      if (change.failure_rate !== undefined) platform.failureRate = change.failure_rate;
      if (change.activity_interval_seconds !== undefined)
        parts.setActivityInterval(change.activity_interval_seconds);
      return ok({ pace: platform.scheduler.pace, failure_rate: platform.failureRate });
    }),

    publicRoute('POST', '/__sandbox/tokens/expire', () =>
      ok({ expired: parts.expireAccessTokens() }),
    ),

    publicRoute('POST', '/__sandbox/realtime/drop', () => ok({ dropped: parts.dropRealtime() })),

    publicRoute('POST', '/__sandbox/activity', ({ body }) => {
      const { kind } = parseBody(activity, body);
      return ok({ happened: simulateActivity(platform, kind) });
    }),
  ];
}
