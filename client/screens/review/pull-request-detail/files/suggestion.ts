const FENCE = '```';
const OPENING = `${FENCE}suggestion\n`;
const EMPTY_BLOCK = `${FENCE}suggestion\n\n${FENCE}`;

/**
 * The comment with an empty suggestion block appended, after a blank line when it already has
 * text; unchanged when it holds a block already.
 */
export function withSuggestionBlock(text: string): string {
  if (text.includes(OPENING)) return text;
  const kept = text.trimEnd();
  return kept.trim() === '' ? EMPTY_BLOCK : `${kept}\n\n${EMPTY_BLOCK}`;
}

/** Where the caret goes after a block was added: on the block's empty line; null otherwise. */
export function suggestionCaret(text: string): number | null {
  return text.endsWith(EMPTY_BLOCK) ? text.length - FENCE.length - 1 : null;
}

/**
 * A comment's prose without its first suggestion block, and the suggested text: the comment's
 * own suggestion when it has one, else the block's content without its final line break.
 */
export function splitSuggestion(
  body: string,
  suggestion: string | null | undefined,
): { prose: string; suggestion: string | null } {
  const start = body.indexOf(OPENING);
  const end = start < 0 ? -1 : body.indexOf(FENCE, start + OPENING.length);
  if (end < 0) return { prose: body, suggestion: suggestion ?? null };
  const block = body.slice(start + OPENING.length, end);
  const prose = `${body.slice(0, start)}${body.slice(end + FENCE.length)}`.trim();
  return { prose, suggestion: suggestion ?? block.replace(/\n$/, '') };
}
