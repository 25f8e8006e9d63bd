import type { z } from 'zod';
import { ROLES } from '../words';
import { oneOf, record, textSchema, timestampSchema, uuidSchema } from './primitives';
import { userSchema } from './user';

// Read records: the members that the screens read. The server may send more.

export const organizationSchema = record({
  id: uuidSchema,
  name: textSchema,
  /** Remembers the selection when ids change. */
  slug: textSchema,
  /** May be empty. */
  avatar_url: textSchema,
});
export type Organization = z.output<typeof organizationSchema>;

/** A list may name the same user twice; screens keep the last entry per user id. */
export const organizationMemberSchema = record({
  user: userSchema,
  role: oneOf(ROLES),
  /** Member since. */
  created_at: timestampSchema,
});
export type OrganizationMember = z.output<typeof organizationMemberSchema>;
