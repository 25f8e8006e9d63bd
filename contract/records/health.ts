import { z } from 'zod';
import { record, textSchema } from './primitives';

/** Server status, shown in the settings as "{status} · API {version} · store {store} · up …". */
export const healthStatusSchema = record({
  status: textSchema,
  version: textSchema,
  store: textSchema,
  uptime_s: z.number(),
});
export type HealthStatus = z.output<typeof healthStatusSchema>;
