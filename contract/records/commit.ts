import type { z } from 'zod';
import { integerSchema, list, record, textSchema, timestampSchema, uuidSchema } from './primitives';

export const commitSchema = record({
  id: uuidSchema,
  repository_id: uuidSchema,
  /** The full id. */
  sha: textSchema,
  short_sha: textSchema,
  /** The full message; its first line is the subject. */
  message: textSchema,
  author_name: textSchema,
  author_login: textSchema,
  author_avatar_url: textSchema,
  authored_at: timestampSchema,
  additions: integerSchema,
  deletions: integerSchema,
  files_changed: integerSchema,
  /** Parent shas. */
  parents: list(textSchema),
});
export type Commit = z.output<typeof commitSchema>;

const LINE_BREAK = /\r\n|\n|\r/;

/** The message up to the first line break, without trailing blanks. */
export function commitSubject(message: string | null | undefined): string {
  return (message ?? '').split(LINE_BREAK, 1)[0]?.trimEnd() ?? '';
}

/** The message after the first line break, trimmed; null when nothing is left. */
export function commitBody(message: string | null | undefined): string | null {
  const match = message == null ? null : LINE_BREAK.exec(message);
  if (!message || !match) return null;
  const body = message.slice(match.index + match[0].length).trim();
  return body === '' ? null : body;
}

/** Answers are not validated: a commit without its parent list is not taken for a merge. */
export function isMergeCommit(commit: Pick<Commit, 'parents'>): boolean {
  const parents: unknown = commit.parents;
  return Array.isArray(parents) && parents.length > 1;
}
