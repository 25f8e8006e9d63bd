import {
  ACTIVE_DEPLOYMENT_STATUSES as activeWords,
  DEPLOYMENT_STATUSES,
  DEPLOYMENT_STRATEGIES,
  ENVIRONMENT_KINDS,
  ENVIRONMENT_STATUSES,
  LOG_LEVELS,
  STEP_STATUSES,
  TARGET_KINDS,
} from '@vantor/contract';
import { defineLabels, defineTones, defineValues, type ValueOf } from './enumeration';

/** "active" means the deployment is live, which users read as "Successful". */
export const DeploymentStatus = defineTones(DEPLOYMENT_STATUSES, {
  queued: { label: 'Queued', tone: 'muted' },
  preparing: { label: 'Preparing', tone: 'info' },
  building: { label: 'Building', tone: 'info' },
  deploying: { label: 'Deploying', tone: 'info' },
  health_check: { label: 'Health check', tone: 'info' },
  active: { label: 'Successful', tone: 'success' },
  failed: { label: 'Failed', tone: 'danger' },
  rolled_back: { label: 'Rolled back', tone: 'warning' },
  cancelled: { label: 'Cancelled', tone: 'muted' },
});
export type DeploymentStatus = ValueOf<typeof DeploymentStatus>;

/** Statuses of a deployment that is still running; the others are final. */
export const ACTIVE_DEPLOYMENT_STATUSES = defineValues(activeWords);

/** Step views choose their own icons, so steps have labels but no tones. */
export const StepStatus = defineLabels(STEP_STATUSES, {
  pending: 'Pending',
  running: 'Running',
  success: 'Success',
  failure: 'Failure',
  skipped: 'Skipped',
});
export type StepStatus = ValueOf<typeof StepStatus>;

export const DeploymentStrategy = defineLabels(DEPLOYMENT_STRATEGIES, {
  rolling: 'Rolling',
  blue_green: 'Blue / Green',
  canary: 'Canary',
  recreate: 'Recreate',
});
export type DeploymentStrategy = ValueOf<typeof DeploymentStrategy>;

export const EnvironmentKind = defineTones(ENVIRONMENT_KINDS, {
  production: { label: 'Production', tone: 'danger' },
  staging: { label: 'Staging', tone: 'warning' },
  development: { label: 'Development', tone: 'accent' },
  preview: { label: 'Preview', tone: 'purple' },
});
export type EnvironmentKind = ValueOf<typeof EnvironmentKind>;

export const EnvironmentStatus = defineTones(ENVIRONMENT_STATUSES, {
  active: { label: 'Active', tone: 'success' },
  deploying: { label: 'Deploying', tone: 'info' },
  failed: { label: 'Failed', tone: 'danger' },
  sleeping: { label: 'Sleeping', tone: 'muted' },
  destroyed: { label: 'Destroyed', tone: 'muted' },
});
export type EnvironmentStatus = ValueOf<typeof EnvironmentStatus>;

export const TargetKind = defineLabels(TARGET_KINDS, {
  docker: 'Docker',
  docker_compose: 'Docker Compose',
  ssh: 'SSH',
  kubernetes: 'Kubernetes',
  custom_webhook: 'Custom Webhook',
  vantor_agent: 'Vantor Agent',
});
export type TargetKind = ValueOf<typeof TargetKind>;

/** Log levels are shown in capitals. */
export const LogLevel = defineLabels(LOG_LEVELS, {
  debug: 'DEBUG',
  info: 'INFO',
  warn: 'WARN',
  error: 'ERROR',
});
export type LogLevel = ValueOf<typeof LogLevel>;
