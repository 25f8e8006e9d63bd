import type { z } from 'zod';
import { ACTIVITY_KINDS, NOTIFICATION_KINDS } from '../words';
import {
  booleanSchema,
  oneOf,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';
import { userSchema } from './user';

/** One entry of the activity feed and of a pull request's timeline. */
export const activityEventSchema = record({
  id: uuidSchema,
  organization_id: uuidSchema,
  project_id: uuidSchema.nullable(),
  kind: oneOf(ACTIVITY_KINDS),
  actor: userSchema,
  title: textSchema,
  subtitle: textSchema.nullable(),
  /** Kind of the object acted on. */
  target_type: textSchema,
  target_id: uuidSchema.nullable(),
  created_at: timestampSchema,
});
export type ActivityEvent = z.output<typeof activityEventSchema>;

export const notificationSchema = record({
  id: uuidSchema,
  user_id: uuidSchema,
  kind: oneOf(NOTIFICATION_KINDS),
  title: textSchema,
  body: textSchema,
  /** An in-app route path; null or empty means no linked screen. */
  link: textSchema.nullable(),
  read: booleanSchema,
  created_at: timestampSchema,
});
export type Notification = z.output<typeof notificationSchema>;
