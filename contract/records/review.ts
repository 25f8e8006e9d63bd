import type { z } from 'zod';
import { DIFF_SIDES, REVIEW_STATES } from '../words';
import {
  booleanSchema,
  integerSchema,
  list,
  oneOf,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';
import { userSchema } from './user';

export const reviewSchema = record({
  id: uuidSchema,
  pull_request_id: uuidSchema,
  reviewer: userSchema,
  state: oneOf(REVIEW_STATES),
  body: textSchema.nullable(),
  submitted_at: timestampSchema,
});
export type Review = z.output<typeof reviewSchema>;

export const threadCommentSchema = record({
  id: uuidSchema,
  thread_id: uuidSchema,
  author: userSchema,
  body: textSchema,
  /** Replacement text proposed for the line. */
  suggestion: textSchema.nullable(),
  created_at: timestampSchema,
});
export type ThreadComment = z.output<typeof threadCommentSchema>;

/** A line comment thread. */
export const reviewThreadSchema = record({
  id: uuidSchema,
  pull_request_id: uuidSchema,
  path: textSchema,
  line: integerSchema,
  side: oneOf(DIFF_SIDES),
  resolved: booleanSchema,
  comments: list(threadCommentSchema),
  created_at: timestampSchema,
});
export type ReviewThread = z.output<typeof reviewThreadSchema>;
