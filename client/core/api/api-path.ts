/**
 * Builds a path from literal parts and values, each value percent-encoded as one segment, so
 * that an id or a branch name such as "feature/x" cannot change which endpoint is called.
 */
export function apiPath(
  parts: TemplateStringsArray,
  ...values: readonly (string | number)[]
): string {
  return parts.reduce(
    (path, part, index) =>
      index === 0 ? part : `${path}${encodeURIComponent(String(values[index - 1]))}${part}`,
    '',
  );
}

function isDotSegment(segment: string): boolean {
  try {
    const decoded = decodeURIComponent(segment);
    return decoded === '.' || decoded === '..';
  } catch {
    return false;
  }
}

/**
 * The path with its leading "/", or null when a segment is empty or a dot segment: the address
 * parser would fold those into another endpoint, such as the list instead of one record.
 */
export function checkedPath(path: string): string | null {
  const absolute = path.startsWith('/') ? path : `/${path}`;
  const segments = absolute.slice(1).split('/');
  return segments.some((segment) => segment === '' || isDotSegment(segment)) ? null : absolute;
}
