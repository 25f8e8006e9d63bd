import { z } from 'zod';

/** Failures the sandbox injects on purpose, for reliability tests of its clients. */
export const faultsSchema = z.object({
  /** Added to every API answer, in milliseconds. */
  latency_ms: z.number().int().min(0).max(120_000),
  /** Share of API requests answered 503. */
  error_rate: z.number().min(0).max(1),
  /** When on, every access token issued before it was switched on is refused with 401. */
  unauthorized: z.boolean(),
  /** Share of API requests that never get an answer. */
  timeout_rate: z.number().min(0).max(1),
  /** Share of API requests whose connection is cut without an answer. */
  drop_rate: z.number().min(0).max(1),
  /** Share of realtime events preceded by a malformed message. */
  malformed_rate: z.number().min(0).max(1),
});

export type Faults = z.infer<typeof faultsSchema>;
