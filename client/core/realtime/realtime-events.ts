import { z } from 'zod';
import {
  activityEventSchema,
  ciRunCompletedSchema,
  ciRunStartedSchema,
  deploymentLogLineSchema,
  deploymentProgressSchema,
  deploymentSchema,
  notificationSchema,
  pullRequestSchema,
  reviewSchema,
  timestampSchema,
  type Timestamp,
} from '@vantor/contract';

/** Every event the server may push, by the name the code uses for it. */
export const REALTIME_EVENTS = {
  deploymentStarted: 'deployment.started',
  deploymentLog: 'deployment.log',
  deploymentProgress: 'deployment.progress',
  deploymentCompleted: 'deployment.completed',
  reviewCreated: 'review.created',
  reviewUpdated: 'review.updated',
  pullRequestUpdated: 'pull_request.updated',
  ciStarted: 'ci.started',
  ciCompleted: 'ci.completed',
  notificationCreated: 'notification.created',
  activityCreated: 'activity.created',
} as const;

export type RealtimeEventName = (typeof REALTIME_EVENTS)[keyof typeof REALTIME_EVENTS];

/** The record each event's payload must match. */
export const realtimePayloadSchemas = {
  'deployment.started': deploymentSchema,
  'deployment.log': deploymentLogLineSchema,
  'deployment.progress': deploymentProgressSchema,
  'deployment.completed': deploymentSchema,
  'review.created': reviewSchema,
  'review.updated': reviewSchema,
  'pull_request.updated': pullRequestSchema,
  'ci.started': ciRunStartedSchema,
  'ci.completed': ciRunCompletedSchema,
  'notification.created': notificationSchema,
  'activity.created': activityEventSchema,
} as const satisfies Record<RealtimeEventName, z.ZodType>;

type PayloadSchemas = typeof realtimePayloadSchemas;

/** One accepted server message; the event name tells the payload's record. */
export type RealtimeEvent = {
  [Name in RealtimeEventName]: {
    readonly event: Name;
    readonly payload: z.output<PayloadSchemas[Name]>;
    readonly ts: Timestamp;
  };
}[RealtimeEventName];

const envelopeSchema = z.object({ event: z.string(), payload: z.unknown(), ts: timestampSchema });

function isEventName(name: string): name is RealtimeEventName {
  // A plain object's inherited members ("constructor", "toString") are no event names.
  return Object.hasOwn(realtimePayloadSchemas, name);
}

/**
 * The event a message of the server carries, or null when the message is not valid JSON, names
 * no known event, or its payload does not fully match the event's record.
 */
export function parseRealtimeMessage(data: unknown): RealtimeEvent | null {
  if (typeof data !== 'string') return null;
  let message: unknown;
  try {
    message = JSON.parse(data);
  } catch {
    return null;
  }
  const envelope = envelopeSchema.safeParse(message);
  if (!envelope.success || !isEventName(envelope.data.event)) return null;
  const { event, ts } = envelope.data;
  const payload = realtimePayloadSchemas[event].safeParse(envelope.data.payload);
  if (!payload.success) return null;
  return { event, payload: payload.data, ts } as RealtimeEvent;
}
