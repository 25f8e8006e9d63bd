import type { z } from 'zod';
import {
  booleanSchema,
  integerSchema,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';

export const repositorySchema = record({
  id: uuidSchema,
  project_id: uuidSchema,
  /** The short name. */
  name: textSchema,
  /** The qualified name shown beside the short name. */
  full_name: textSchema,
  description: textSchema.nullable(),
  default_branch: textSchema,
  private: booleanSchema,
  /** Name of the hosting service. */
  provider: textSchema,
  clone_url: textSchema,
  /** Working-copy path recorded on the server; a device override may replace it. */
  local_path: textSchema.nullable(),
  open_pr_count: integerSchema,
  stars: integerSchema,
  created_at: timestampSchema,
  updated_at: timestampSchema,
});
export type Repository = z.output<typeof repositorySchema>;
