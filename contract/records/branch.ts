import type { z } from 'zod';
import { BRANCH_STATUSES } from '../words';
import {
  booleanSchema,
  integerSchema,
  oneOf,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';

export const branchSchema = record({
  id: uuidSchema,
  repository_id: uuidSchema,
  name: textSchema,
  head_sha: textSchema,
  protected: booleanSchema,
  /** Commits ahead of the default branch. */
  ahead: integerSchema,
  /** Commits behind the default branch. */
  behind: integerSchema,
  /** The environment that tracks this branch. */
  environment_id: uuidSchema.nullable(),
  last_commit_at: timestampSchema.nullable(),
  status: oneOf(BRANCH_STATUSES),
});
export type Branch = z.output<typeof branchSchema>;
