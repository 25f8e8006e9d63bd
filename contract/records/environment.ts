import type { z } from 'zod';
import { ENVIRONMENT_KINDS, ENVIRONMENT_STATUSES } from '../words';
import {
  booleanSchema,
  oneOf,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';

export const environmentSchema = record({
  id: uuidSchema,
  project_id: uuidSchema,
  name: textSchema,
  slug: textSchema,
  kind: oneOf(ENVIRONMENT_KINDS),
  status: oneOf(ENVIRONMENT_STATUSES),
  /** The tracked branch. */
  branch: textSchema,
  /** The live commit. */
  commit_sha: textSchema.nullable(),
  /** The public address. */
  url: textSchema.nullable(),
  deployment_target_id: uuidSchema.nullable(),
  /** Every push to the branch deploys. */
  auto_deploy: booleanSchema,
  protected: booleanSchema,
  last_deployed_at: timestampSchema.nullable(),
  created_at: timestampSchema,
  /** Not every server sends it. */
  updated_at: timestampSchema.optional(),
});
export type Environment = z.output<typeof environmentSchema>;
