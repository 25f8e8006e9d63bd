/** A block of Markdown; its text is parsed for inline marks when it is shown. */
export type MarkdownBlock =
  | { readonly kind: 'heading'; readonly level: number; readonly text: string }
  /** Lines of a paragraph or quote are shown with their breaks. */
  | { readonly kind: 'paragraph'; readonly lines: readonly string[] }
  | { readonly kind: 'quote'; readonly lines: readonly string[] }
  | { readonly kind: 'list'; readonly ordered: boolean; readonly items: readonly string[] }
  | { readonly kind: 'code'; readonly language: string | null; readonly text: string }
  | { readonly kind: 'rule' };

export const BULLET_ITEM = /^\s*[-*]\s+(.*)$/;
export const NUMBERED_ITEM = /^\s*\d+\.\s+(.*)$/;

/** The lines of a text, with Windows line ends made plain. */
export function splitLines(source: string): string[] {
  return source.replace(/\r\n/g, '\n').split('\n');
}

/** A list item: which kind and its text, or null for any other line. */
export function listItem(line: string): { ordered: boolean; text: string } | null {
  const bullet = BULLET_ITEM.exec(line);
  if (bullet) return { ordered: false, text: bullet[1] ?? '' };
  const numbered = NUMBERED_ITEM.exec(line);
  if (numbered) return { ordered: true, text: numbered[1] ?? '' };
  return null;
}
