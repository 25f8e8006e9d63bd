// The library ships its tokenizer core and language definitions without type declarations;
// these say what this client uses of them.

declare module 'monaco-editor/languages/definitions/*' {
  import type { languages } from 'monaco-editor/editor/editor.api';
  export const language: languages.IMonarchLanguage;
}

declare module 'monaco-editor/editor/standalone/common/monarch/monarchCompile' {
  import type { languages } from 'monaco-editor/editor/editor.api';
  /** A language definition with its rules compiled. */
  export interface CompiledLexer {
    readonly languageId: string;
  }
  export function compile(
    languageId: string,
    definition: languages.IMonarchLanguage,
  ): CompiledLexer;
}

declare module 'monaco-editor/editor/standalone/common/monarch/monarchLexer' {
  import type { CompiledLexer } from 'monaco-editor/editor/standalone/common/monarch/monarchCompile';
  export interface LexerLineState {
    readonly __lexerLineState: never;
  }
  export interface LexerLanguages {
    getLanguageIdByLanguageName(name: string): string | null;
    getLanguageIdByMimeType(mimeType: string): string | null;
    isRegisteredLanguageId(languageId: string): boolean;
    requestBasicLanguageFeatures(languageId: string): void;
  }
  export interface LexerSettings {
    getValue(key: string, overrides: object): unknown;
    onDidChangeConfiguration(listener: () => void): { dispose(): void };
  }
  export class MonarchTokenizer {
    constructor(
      languages: LexerLanguages,
      theme: null,
      languageId: string,
      lexer: CompiledLexer,
      settings: LexerSettings,
    );
    getInitialState(): LexerLineState;
    tokenize(
      line: string,
      hasEndOfLine: boolean,
      state: LexerLineState,
    ): {
      readonly tokens: readonly { readonly offset: number; readonly type: string }[];
      readonly endState: LexerLineState;
    };
  }
}
