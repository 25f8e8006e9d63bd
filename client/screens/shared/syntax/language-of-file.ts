const LANGUAGE_OF_BASE_NAME: ReadonlyMap<string, string> = new Map(
  Object.entries({
    'Cargo.toml': 'toml',
    'Cargo.lock': 'toml',
    Dockerfile: 'dockerfile',
    Makefile: 'shell',
    'package.json': 'json',
  }),
);

const LANGUAGE_OF_EXTENSION: ReadonlyMap<string, string> = new Map(
  Object.entries({
    rs: 'rust',
    ts: 'typescript',
    tsx: 'typescript',
    mts: 'typescript',
    cts: 'typescript',
    js: 'javascript',
    jsx: 'javascript',
    mjs: 'javascript',
    cjs: 'javascript',
    json: 'json',
    jsonc: 'json',
    toml: 'toml',
    yaml: 'yaml',
    yml: 'yaml',
    md: 'markdown',
    mdx: 'markdown',
    css: 'css',
    scss: 'scss',
    html: 'html',
    sql: 'sql',
    xml: 'xml',
    graphql: 'graphql',
    py: 'python',
    go: 'go',
    sh: 'shell',
    bash: 'shell',
    zsh: 'shell',
    proto: 'protobuf',
    ini: 'ini',
    cfg: 'ini',
  }),
);

// Generic answers that say nothing about the file; the path knows better.
const UNINFORMATIVE_SERVER_LANGUAGES = new Set(['', 'plaintext', 'text']);

/** The language a file is coloured as: the server's answer when it names one, else the path's. */
export function languageOfFile(serverLanguage: string | null | undefined, path: string): string {
  const fromServer = (serverLanguage ?? '').trim().toLowerCase();
  if (!UNINFORMATIVE_SERVER_LANGUAGES.has(fromServer)) return fromServer;
  const baseName = path.slice(path.lastIndexOf('/') + 1);
  const byName = LANGUAGE_OF_BASE_NAME.get(baseName);
  if (byName !== undefined) return byName;
  const dot = baseName.lastIndexOf('.');
  if (dot < 0) return 'plaintext';
  return LANGUAGE_OF_EXTENSION.get(baseName.slice(dot + 1).toLowerCase()) ?? 'plaintext';
}
