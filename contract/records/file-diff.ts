import type { z } from 'zod';
import { DIFF_LINE_KINDS, FILE_CHANGE_STATUSES } from '../words';
import {
  booleanSchema,
  integerSchema,
  list,
  oneOf,
  record,
  textSchema,
  uuidSchema,
} from './primitives';

/** One changed file of a pull request. */
export const pullRequestFileSchema = record({
  /** The file's key in the diff endpoint. */
  id: uuidSchema,
  pull_request_id: uuidSchema,
  path: textSchema,
  /** Set for renames and copies. */
  previous_path: textSchema.nullable(),
  status: oneOf(FILE_CHANGE_STATUSES),
  additions: integerSchema,
  deletions: integerSchema,
  language: textSchema,
  binary: booleanSchema,
  patch: textSchema.nullable(),
  viewed: booleanSchema,
});
export type PullRequestFile = z.output<typeof pullRequestFileSchema>;

/** A run of text inside a changed line; emphasis marks the characters that changed. */
export const diffSegmentSchema = record({
  text: textSchema,
  emphasis: booleanSchema,
});
export type DiffSegment = z.output<typeof diffSegmentSchema>;

export const diffLineSchema = record({
  kind: oneOf(DIFF_LINE_KINDS),
  old_number: integerSchema.nullable(),
  new_number: integerSchema.nullable(),
  content: textSchema,
  segments: list(diffSegmentSchema).default([]),
});
export type DiffLine = z.output<typeof diffLineSchema>;

export const diffHunkSchema = record({
  header: textSchema,
  old_start: integerSchema,
  old_lines: integerSchema,
  new_start: integerSchema,
  new_lines: integerSchema,
  /** The enclosing function or section name. */
  section: textSchema.nullable(),
  lines: list(diffLineSchema),
});
export type DiffHunk = z.output<typeof diffHunkSchema>;

/** Structured diff of one file. */
export const fileDiffSchema = record({
  path: textSchema,
  previous_path: textSchema.nullable(),
  status: oneOf(FILE_CHANGE_STATUSES),
  language: textSchema,
  binary: booleanSchema,
  additions: integerSchema,
  deletions: integerSchema,
  hunks: list(diffHunkSchema),
  /** The server cut the diff short. */
  truncated: booleanSchema,
});
export type FileDiff = z.output<typeof fileDiffSchema>;
