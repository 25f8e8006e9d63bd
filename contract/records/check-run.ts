import type { z } from 'zod';
import { CHECK_STATUSES } from '../words';
import {
  integerSchema,
  oneOf,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';

/** One CI check of a pull request. */
export const checkRunSchema = record({
  id: uuidSchema,
  pull_request_id: uuidSchema,
  name: textSchema,
  status: oneOf(CHECK_STATUSES),
  /** Free text from the CI system. */
  conclusion: textSchema.nullable(),
  duration_ms: integerSchema.nullable(),
  details_url: textSchema.nullable(),
  started_at: timestampSchema,
  completed_at: timestampSchema.nullable(),
});
export type CheckRun = z.output<typeof checkRunSchema>;
