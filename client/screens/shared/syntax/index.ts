export { lexText } from './built-in-lexer';
export { languageOfFile } from './language-of-file';
export { TOKEN_KIND_CLASS } from './token-kind-class';
export type { LineToken, LineTokens, TokenKind } from './token-kinds';
export { useDiffTokenizer, type DiffTokenizer } from './use-diff-tokenizer';
