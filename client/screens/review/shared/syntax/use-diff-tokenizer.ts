import { lexText } from './built-in-lexer';
import type { LineTokens } from './token-kinds';

/** What the diff viewer holds for the language it shows. */
export interface DiffTokenizer {
  tokenize(text: string, language: string): LineTokens[];
  /** The enhanced tokenizer of the language is in use. */
  enhanced: boolean;
  /** The enhanced tokenizer of the language is being fetched. */
  loading: boolean;
}

const BUILT_IN: DiffTokenizer = { tokenize: lexText, enhanced: false, loading: false };

export function useDiffTokenizer(_language: string): DiffTokenizer {
  return BUILT_IN;
}
