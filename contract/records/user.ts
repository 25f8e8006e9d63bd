import type { z } from 'zod';
import { record, textSchema, timestampSchema, uuidSchema } from './primitives';

/** A person: the signed-in user and every author, reviewer, actor and assignee. */
export const userSchema = record({
  id: uuidSchema,
  login: textSchema,
  name: textSchema,
  email: textSchema,
  avatar_url: textSchema,
  role_hint: textSchema.nullable(),
  created_at: timestampSchema,
  updated_at: timestampSchema,
});
export type User = z.output<typeof userSchema>;

/** The name when it is not blank, else the login; every place that shows a person uses this. */
export function displayName(user: Pick<User, 'name' | 'login'>): string {
  // REST answers are not validated, so a missing name must not break the view.
  return typeof user.name === 'string' && user.name.trim() !== '' ? user.name : user.login;
}
