import type { z } from 'zod';
import { CHECK_STATUSES, DEPLOYMENT_STATUSES } from '../words';
import { integerSchema, list, oneOf, record, textSchema, uuidSchema } from './primitives';
import { checkRunSchema } from './check-run';

// Payloads of realtime events that are not records of their own.

export const deploymentProgressSchema = record({
  deployment_id: uuidSchema,
  environment_id: uuidSchema,
  status: oneOf(DEPLOYMENT_STATUSES),
  /** Percent done. */
  progress: integerSchema,
  step: textSchema.nullable(),
});
export type DeploymentProgress = z.output<typeof deploymentProgressSchema>;

export const ciRunStartedSchema = record({
  pull_request_id: uuidSchema,
  checks: list(checkRunSchema),
});
export type CiRunStarted = z.output<typeof ciRunStartedSchema>;

export const ciRunCompletedSchema = record({
  pull_request_id: uuidSchema,
  status: oneOf(CHECK_STATUSES),
  checks: list(checkRunSchema),
});
export type CiRunCompleted = z.output<typeof ciRunCompletedSchema>;
