/** The first characters of a commit id; empty for none. */
export function shortSha(sha: string | null | undefined, length = 7): string {
  return typeof sha === 'string' ? sha.slice(0, Math.max(0, length)) : '';
}

/** The text after the last "/", or the whole path when it has none. */
export function pathBasename(path: string): string {
  return path.slice(path.lastIndexOf('/') + 1);
}

/** The text before the last "/", or "" when the path has none. */
export function pathDirname(path: string): string {
  const slash = path.lastIndexOf('/');
  return slash < 0 ? '' : path.slice(0, slash);
}

/** The text before the first line break, trimmed. */
export function firstLine(text: string | null | undefined): string {
  return (text ?? '').split(/\r\n|\n|\r/, 1)[0]?.trim() ?? '';
}
