import type { z } from 'zod';
import { ISSUE_STATES } from '../words';
import {
  integerSchema,
  list,
  oneOf,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';
import { labelSchema } from './pull-request';
import { userSchema } from './user';

export const issueSchema = record({
  id: uuidSchema,
  number: integerSchema,
  repository_id: uuidSchema,
  title: textSchema,
  body: textSchema,
  state: oneOf(ISSUE_STATES),
  labels: list(labelSchema),
  assignees: list(userSchema),
  author: userSchema,
  comments_count: integerSchema,
  created_at: timestampSchema,
});
export type Issue = z.output<typeof issueSchema>;

export const issueCommentSchema = record({
  /** A server id, or a local id for a comment kept on the device. */
  id: textSchema,
  issue_id: uuidSchema,
  author: userSchema,
  body: textSchema,
  created_at: timestampSchema,
});
export type IssueComment = z.output<typeof issueCommentSchema>;
