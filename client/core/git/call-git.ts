import type { z } from 'zod';
import { invokeGit, type GitFailure } from '../bridge';

const FALLBACK_MESSAGE = 'Something went wrong.';

function describeIssue(issue: z.core.$ZodIssue): string {
  const where = issue.path.length === 0 ? '<root>' : issue.path.map(String).join('.');
  return `${where} ${issue.message}`;
}

/**
 * Runs a git command in the host and returns its answer validated against `record`, with the
 * record's defaults filled in. Fails with { code, message }: the host's own failure, or
 * "GIT_BAD_RESPONSE" when the answer does not match, in which case none of it is used. Outside
 * the host it fails with `DesktopUnavailableError`.
 */
export async function callGit<Schema extends z.ZodType>(
  command: string,
  args: object,
  record: Schema,
): Promise<z.output<Schema>> {
  const answer = await invokeGit<unknown>(command, args);
  const parsed = record.safeParse(answer);
  if (parsed.success) return parsed.data;
  const failure: GitFailure = {
    code: 'GIT_BAD_RESPONSE',
    message: `${command} returned an unexpected payload: ${parsed.error.issues.map(describeIssue).join('; ')}`,
  };
  // Git failures travel as plain { code, message } values, as the bridge rejects them.
  // eslint-disable-next-line @typescript-eslint/only-throw-error
  throw failure;
}

/** The text to show for a failed git command (or any failure). */
export function gitErrorMessage(error: unknown): string {
  if (typeof error !== 'object' || error === null || !('message' in error)) return FALLBACK_MESSAGE;
  const message = String(error.message);
  return message.trim() === '' ? FALLBACK_MESSAGE : message;
}

/** The code of a failure when it carries one, for the detail line under its message. */
export function gitErrorCode(error: unknown): string | null {
  if (typeof error !== 'object' || error === null || !('code' in error)) return null;
  const code = error.code;
  return typeof code === 'string' || typeof code === 'number' ? String(code) : null;
}
