import type { languages } from 'monaco-editor/editor/editor.api';
import { compile } from 'monaco-editor/editor/standalone/common/monarch/monarchCompile';
import {
  MonarchTokenizer,
  type LexerLanguages,
  type LexerSettings,
} from 'monaco-editor/editor/standalone/common/monarch/monarchLexer';
import type { LineTokens } from './token-kinds';
import { lineTokensOf } from './token-type-kind';

// Loaded only on demand. It takes the code-editor library's tokenizer core and language
// definitions, not the editor: nothing here draws, adds styles or starts workers.

type LanguageModule = Promise<{ language: languages.IMonarchLanguage }>;

// Static paths, so the bundler gives each language a chunk of its own.
const LANGUAGE_MODULES: Readonly<Partial<Record<string, () => LanguageModule>>> = {
  rust: () => import('monaco-editor/languages/definitions/rust/rust'),
  typescript: () => import('monaco-editor/languages/definitions/typescript/typescript'),
  javascript: () => import('monaco-editor/languages/definitions/javascript/javascript'),
  ini: () => import('monaco-editor/languages/definitions/ini/ini'),
  yaml: () => import('monaco-editor/languages/definitions/yaml/yaml'),
  markdown: () => import('monaco-editor/languages/definitions/markdown/markdown'),
  python: () => import('monaco-editor/languages/definitions/python/python'),
  go: () => import('monaco-editor/languages/definitions/go/go'),
  shell: () => import('monaco-editor/languages/definitions/shell/shell'),
  sql: () => import('monaco-editor/languages/definitions/sql/sql'),
  css: () => import('monaco-editor/languages/definitions/css/css'),
  scss: () => import('monaco-editor/languages/definitions/scss/scss'),
  html: () => import('monaco-editor/languages/definitions/html/html'),
  xml: () => import('monaco-editor/languages/definitions/xml/xml'),
  graphql: () => import('monaco-editor/languages/definitions/graphql/graphql'),
  protobuf: () => import('monaco-editor/languages/definitions/protobuf/protobuf'),
  dockerfile: () => import('monaco-editor/languages/definitions/dockerfile/dockerfile'),
};

// No other language is known here, so code embedded in a file (a script in HTML, a fenced block
// in Markdown) stays plain.
const NO_OTHER_LANGUAGES: LexerLanguages = {
  getLanguageIdByLanguageName: () => null,
  getLanguageIdByMimeType: () => null,
  isRegisteredLanguageId: () => false,
  requestBasicLanguageFeatures: () => undefined,
};

// The editor's own limit: longer lines come back as one plain token.
const MAX_TOKENIZED_LINE_LENGTH = 20_000;

const SETTINGS: LexerSettings = {
  getValue: (key) =>
    key === 'editor.maxTokenizationLineLength' ? MAX_TOKENIZED_LINE_LENGTH : undefined,
  onDidChangeConfiguration: () => ({ dispose: () => undefined }),
};

export type EnhancedTokenize = (text: string) => LineTokens[];

/** Loads and warms up the library's tokenizer of a language; rejects when anything fails. */
export async function createEnhancedTokenizer(libraryLanguage: string): Promise<EnhancedTokenize> {
  const load = LANGUAGE_MODULES[libraryLanguage];
  if (load === undefined) throw new Error(`the library has no language ${libraryLanguage}`);
  const { language } = await load();
  const tokenizer = new MonarchTokenizer(
    NO_OTHER_LANGUAGES,
    null,
    libraryLanguage,
    compile(libraryLanguage, language),
    SETTINGS,
  );
  tokenizer.tokenize('', true, tokenizer.getInitialState());
  return (text) => {
    let state = tokenizer.getInitialState();
    return lineTokensOf(
      text.split('\n').map((line) => {
        const result = tokenizer.tokenize(
          line.endsWith('\r') ? line.slice(0, -1) : line,
          true,
          state,
        );
        state = result.endState;
        return result.tokens;
      }),
    );
  };
}
