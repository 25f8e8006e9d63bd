import { useEffect, useMemo, useSyncExternalStore } from 'react';
import { lexText } from './built-in-lexer';
import {
  enhancedStateOf,
  hasEnhancedTokenizer,
  requestEnhanced,
  subscribeToEnhanced,
  type EnhancedState,
} from './enhanced-loader';
import type { EnhancedTokenize } from './enhanced-tokenizer';
import type { LineTokens } from './token-kinds';

/** What the diff viewer holds for the language it shows. */
export interface DiffTokenizer {
  /** A property, not a method, so the viewer may keep it apart from this object. */
  tokenize: (text: string, language: string) => LineTokens[];
  /** The enhanced tokenizer of the language is in use. */
  enhanced: boolean;
  /** The enhanced tokenizer of the language is being fetched. */
  loading: boolean;
}

// A library fault colours the text the basic way instead of breaking the diff.
function tokenizeEnhanced(enhanced: EnhancedTokenize, text: string, language: string) {
  try {
    return enhanced(text);
  } catch (error) {
    console.warn(`Syntax colouring of ${language} failed; using basic colours:`, error);
    return lexText(text, language);
  }
}

function tokenizerFor(language: string, state: EnhancedState | undefined): DiffTokenizer {
  if (state?.status === 'ready') {
    const enhanced = state.tokenize;
    return {
      tokenize: (text, textLanguage) =>
        textLanguage === language
          ? tokenizeEnhanced(enhanced, text, textLanguage)
          : lexText(text, textLanguage),
      enhanced: true,
      loading: false,
    };
  }
  return {
    tokenize: lexText,
    enhanced: false,
    loading: hasEnhancedTokenizer(language) && state?.status !== 'failed',
  };
}

/**
 * The built-in lexer at once; for a language with an enhanced tokenizer, that one as soon as it
 * has loaded, with a new `tokenize` so that the viewer colours its rows again.
 */
export function useDiffTokenizer(language: string): DiffTokenizer {
  const state = useSyncExternalStore(subscribeToEnhanced, () => enhancedStateOf(language));
  useEffect(() => requestEnhanced(language), [language]);
  return useMemo(() => tokenizerFor(language, state), [language, state]);
}
