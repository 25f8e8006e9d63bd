import type { DiffHunk } from '@vantor/contract';

const range = (start: number, count: number): string =>
  count === 1 ? String(start) : `${start},${count}`;

/** The hunk's own header, or one written from its numbers when the server sent none. */
export function hunkHeaderText(hunk: DiffHunk): string {
  if (typeof hunk.header === 'string' && hunk.header !== '') return hunk.header;
  const section = typeof hunk.section === 'string' && hunk.section !== '' ? ` ${hunk.section}` : '';
  return `@@ -${range(hunk.old_start, hunk.old_lines)} +${range(hunk.new_start, hunk.new_lines)} @@${section}`;
}

/**
 * The header's ranges ("@@ -1,4 +1,5 @@") and the section after them, trimmed. A header of
 * another form is kept whole as the ranges, with the hunk's section.
 */
export function splitHunkHeader(hunk: DiffHunk): { ranges: string; section: string } {
  const header = hunkHeaderText(hunk);
  const close = header.startsWith('@@') ? header.indexOf('@@', 2) : -1;
  if (close < 0) return { ranges: header, section: hunk.section ?? '' };
  return { ranges: header.slice(0, close + 2), section: header.slice(close + 2).trim() };
}
