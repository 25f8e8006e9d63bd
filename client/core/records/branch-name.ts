const FORBIDDEN_SIGNS = /[~^:?*[\\]/;
// eslint-disable-next-line no-control-regex -- control characters are what this looks for
const CONTROL_CHARACTER = /[\u0000-\u001f\u007f]/;

/**
 * Why git would refuse a new branch name, in words a person can act on; null when it is fine.
 * The name is taken trimmed, and the first broken rule is the one reported.
 */
export function validateBranchName(text: string, existing: readonly string[] = []): string | null {
  const name = text.trim();
  if (name === '') return 'Enter a branch name.';
  if (name.length > 255) return 'Branch names must be shorter than 255 characters.';
  if (/\s/.test(name)) return 'Branch names cannot contain spaces.';
  if (FORBIDDEN_SIGNS.test(name)) return 'Branch names cannot contain ~ ^ : ? * [ or \\.';
  if (CONTROL_CHARACTER.test(name)) return 'Branch names cannot contain control characters.';
  if (name.includes('..')) return 'Branch names cannot contain "..".';
  if (name.includes('@{')) return 'Branch names cannot contain "@{".';
  if (name === '@') return '"@" is not a valid branch name.';
  if (name.startsWith('/') || name.endsWith('/'))
    return 'Branch names cannot start or end with "/".';
  if (name.includes('//')) return 'Branch names cannot contain an empty path segment ("//").';
  if (name.startsWith('-')) return 'Branch names cannot start with "-".';
  if (name.endsWith('.') || name.endsWith('.lock'))
    return 'Branch names cannot end with "." or ".lock".';
  if (name.split('/').some((part) => part.startsWith('.')))
    return 'No part of a branch name may start with ".".';
  if (existing.includes(name)) return `"${name}" already exists in this repository.`;
  return null;
}
