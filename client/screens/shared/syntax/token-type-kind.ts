import { pushToken, type LineToken, type LineTokens, type TokenKind } from './token-kinds';

// The first rule whose words occur in the library's type name decides; the order matters, as
// "metatag" holds "tag" and "keyword" holds "key".
const RULES: readonly (readonly [readonly string[], TokenKind])[] = [
  [['comment'], 'comment'],
  [['string', 'regexp'], 'string'],
  [['number'], 'number'],
  [['annotation', 'attribute', 'meta.tag'], 'attribute'],
  [['macro', 'predefined'], 'macro'],
  [['function', 'method'], 'fn'],
  [['type', 'class', 'struct'], 'type'],
  [['keyword', 'storage'], 'keyword'],
  [['delimiter', 'operator', 'bracket'], 'punctuation'],
  [['tag', 'key', 'metatag'], 'attribute'],
];

/** The kind of a token type name of the enhanced tokenizer, such as "keyword.rust". */
export function kindOfTokenType(type: string): TokenKind {
  const name = type.toLowerCase();
  for (const [words, kind] of RULES) {
    if (words.some((word) => name.includes(word))) return kind;
  }
  return 'plain';
}

/** Lines of the library's tokens as our lines of tokens, a run of one kind being one token. */
export function lineTokensOf(
  lines: readonly (readonly { readonly offset: number; readonly type: string }[])[],
): LineTokens[] {
  return lines.map((libraryTokens) => {
    const tokens: LineToken[] = [];
    for (const token of libraryTokens) pushToken(tokens, token.offset, kindOfTokenType(token.type));
    return tokens;
  });
}
