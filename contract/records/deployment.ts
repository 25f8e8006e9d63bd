import type { z } from 'zod';
import {
  DEPLOYMENT_STATUSES,
  DEPLOYMENT_STRATEGIES,
  LOG_LEVELS,
  STEP_STATUSES,
  TARGET_KINDS,
} from '../words';
import {
  integerSchema,
  jsonValueSchema,
  list,
  oneOf,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';
import { userSchema } from './user';

export const deploymentStepSchema = record({
  name: textSchema,
  status: oneOf(STEP_STATUSES),
  duration_ms: integerSchema.nullable(),
  started_at: timestampSchema.nullable(),
  exit_code: integerSchema.nullable(),
});
export type DeploymentStep = z.output<typeof deploymentStepSchema>;

export const deploymentSchema = record({
  id: uuidSchema,
  project_id: uuidSchema,
  environment_id: uuidSchema,
  environment_name: textSchema,
  repository_id: uuidSchema,
  branch: textSchema,
  commit_sha: textSchema,
  short_sha: textSchema,
  commit_message: textSchema,
  pull_request_number: integerSchema.nullable(),
  status: oneOf(DEPLOYMENT_STATUSES),
  triggered_by: userSchema,
  strategy: oneOf(DEPLOYMENT_STRATEGIES),
  /** Address of the deployed service. */
  url: textSchema.nullable(),
  /** The commit that was live before: the rollback target. */
  previous_commit_sha: textSchema.nullable(),
  image_digest: textSchema.nullable(),
  duration_ms: integerSchema.nullable(),
  /** In execution order. */
  steps: list(deploymentStepSchema),
  created_at: timestampSchema,
  started_at: timestampSchema.nullable(),
  finished_at: timestampSchema.nullable(),
});
export type Deployment = z.output<typeof deploymentSchema>;

export const deploymentLogLineSchema = record({
  id: uuidSchema,
  deployment_id: uuidSchema,
  timestamp: timestampSchema,
  level: oneOf(LOG_LEVELS),
  message: textSchema,
  /** Name of the step that wrote the line. */
  step: textSchema.nullable(),
  worker_id: textSchema.nullable(),
});
export type DeploymentLogLine = z.output<typeof deploymentLogLineSchema>;

/** Where deployments of a project run. */
export const deploymentTargetSchema = record({
  id: uuidSchema,
  project_id: uuidSchema,
  name: textSchema,
  kind: oneOf(TARGET_KINDS),
  /** Kind-specific settings. */
  config: jsonValueSchema,
  strategy: oneOf(DEPLOYMENT_STRATEGIES),
  created_at: timestampSchema,
});
export type DeploymentTarget = z.output<typeof deploymentTargetSchema>;
