export type TokenKind =
  | 'plain'
  | 'keyword'
  | 'fn'
  | 'type'
  | 'string'
  | 'number'
  | 'comment'
  | 'punctuation'
  | 'macro'
  | 'attribute';

/** A token runs from its start to the next token's start, or to the end of the line. */
export interface LineToken {
  readonly start: number;
  readonly kind: TokenKind;
}

export type LineTokens = readonly LineToken[];

/**
 * Records a token start so that runs stay minimal: a start of the kind already running is
 * dropped, and one at the previous token's offset takes its place.
 */
export function pushToken(tokens: LineToken[], start: number, kind: TokenKind): void {
  let last = tokens.at(-1);
  if (last !== undefined && last.start >= start) {
    tokens.pop();
    last = tokens.at(-1);
  }
  if (last?.kind === kind) return;
  tokens.push({ start, kind });
}
