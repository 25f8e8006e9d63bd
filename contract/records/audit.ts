import type { z } from 'zod';
import { record, textSchema, timestampSchema, uuidSchema } from './primitives';

export const auditEntrySchema = record({
  id: uuidSchema,
  actor_login: textSchema,
  action: textSchema,
  resource_type: textSchema,
  resource_id: textSchema,
  ip: textSchema,
  user_agent: textSchema,
  created_at: timestampSchema,
});
export type AuditEntry = z.output<typeof auditEntrySchema>;
