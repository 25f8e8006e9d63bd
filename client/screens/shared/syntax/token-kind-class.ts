import type { TokenKind } from './token-kinds';

/** Text colours of the kinds; the variables switch with the light and dark theme. */
export const TOKEN_KIND_CLASS: Record<TokenKind, string> = {
  plain: 'text-fg',
  keyword: 'text-syntax-keyword',
  fn: 'text-syntax-fn',
  type: 'text-syntax-type',
  string: 'text-syntax-string',
  number: 'text-syntax-number',
  comment: 'text-syntax-comment',
  punctuation: 'text-syntax-punctuation',
  macro: 'text-syntax-macro',
  attribute: 'text-syntax-attribute',
};
