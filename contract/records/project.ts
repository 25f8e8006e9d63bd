import type { z } from 'zod';
import { record, textSchema, timestampSchema, uuidSchema } from './primitives';

export const projectSchema = record({
  id: uuidSchema,
  organization_id: uuidSchema,
  name: textSchema,
  /** Unique within the organization; used in addresses and webhooks. */
  slug: textSchema,
  /** May be empty. */
  description: textSchema,
  created_at: timestampSchema,
  updated_at: timestampSchema,
});
export type Project = z.output<typeof projectSchema>;
