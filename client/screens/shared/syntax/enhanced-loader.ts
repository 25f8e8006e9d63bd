import type * as EnhancedTokenizerModule from './enhanced-tokenizer';
import type { EnhancedTokenize } from './enhanced-tokenizer';

export type EnhancedState =
  | { readonly status: 'loading' }
  | { readonly status: 'ready'; readonly tokenize: EnhancedTokenize }
  | { readonly status: 'failed' };

// Our language → the library's language that tokenizes it.
const LIBRARY_LANGUAGE: ReadonlyMap<string, string> = new Map([
  ...[
    'rust',
    'typescript',
    'javascript',
    'ini',
    'yaml',
    'markdown',
    'python',
    'go',
    'shell',
    'sql',
    'css',
    'scss',
    'html',
    'xml',
    'graphql',
    'protobuf',
    'dockerfile',
  ].map((language) => [language, language] as const),
  ['toml', 'ini'],
]);

export function hasEnhancedTokenizer(language: string): boolean {
  return LIBRARY_LANGUAGE.has(language);
}

// Both kept for the whole session: each is fetched at most once and a failure is not retried.
let library: Promise<typeof EnhancedTokenizerModule> | undefined;
const states = new Map<string, EnhancedState>();
const listeners = new Set<() => void>();

function settle(language: string, state: EnhancedState): void {
  states.set(language, state);
  for (const listener of listeners) listener();
}

/** The enhanced tokenizer's state, or nothing while it has not been asked for. */
export function enhancedStateOf(language: string): EnhancedState | undefined {
  return states.get(language);
}

export function subscribeToEnhanced(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Starts loading the enhanced tokenizer of a language that has one, once per session. */
export function requestEnhanced(language: string): void {
  const libraryLanguage = LIBRARY_LANGUAGE.get(language);
  if (libraryLanguage === undefined || states.has(language)) return;
  settle(language, { status: 'loading' });
  library ??= import('./enhanced-tokenizer');
  library
    .then((loaded) => loaded.createEnhancedTokenizer(libraryLanguage))
    .then(
      (tokenize) => settle(language, { status: 'ready', tokenize }),
      (error: unknown) => {
        console.warn(`Syntax colouring of ${language} stays basic:`, error);
        settle(language, { status: 'failed' });
      },
    );
}
