/** Validation and wording of the palette's one-line forms and git answers. */

export function validateBranchName(value: string): string | null {
  const name = value.trim();
  if (name === '') return 'A branch needs a name.';
  if (/\s/.test(name)) return 'Branch names cannot contain spaces.';
  if (name.startsWith('/') || name.endsWith('/'))
    return 'Branch names cannot start or end with "/".';
  return null;
}

export const validateCommitMessage = (value: string): string | null =>
  value.trim() === '' ? 'A commit needs a message.' : null;

export const validatePullRequestTitle = (value: string): string | null =>
  value.trim() === '' ? 'A pull request needs a title.' : null;

const text = (value: unknown): string | null =>
  typeof value === 'string' && value !== '' ? value : null;

const field = (result: unknown, name: string): unknown =>
  typeof result === 'object' && result !== null
    ? (result as Record<string, unknown>)[name]
    : undefined;

/** "Committed {short sha}" from the host's answer, "Committed" when it names no commit. */
export function committedTitle(result: unknown): string {
  const sha = text(field(result, 'short_sha')) ?? text(field(result, 'sha'))?.slice(0, 7);
  return sha ? `Committed ${sha}` : 'Committed';
}

/** The host's message, else the ahead and behind counts when both are numbers. */
export function syncDescription(result: unknown): string | undefined {
  const message = text(field(result, 'message'));
  if (message) return message;
  const ahead = field(result, 'ahead');
  const behind = field(result, 'behind');
  if (typeof ahead === 'number' && typeof behind === 'number') {
    return `${ahead} ahead · ${behind} behind`;
  }
  return undefined;
}
