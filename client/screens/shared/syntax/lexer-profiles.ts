export interface LexerProfile {
  readonly lineComments: readonly string[];
  readonly blockComment: readonly [open: string, close: string] | null;
  /** Each character opens a string closed by the same character. */
  readonly quotes: string;
  /** Keywords and constants alike colour as keywords. */
  readonly keywords: ReadonlySet<string>;
  /** `name!` is a macro call. */
  readonly bangMacros: boolean;
  /** `#[…]` attributes, or `@name` decorators. */
  readonly attributes: 'none' | 'bracketed' | 'decorators';
  /** A line whose first non-blank character is "[" is a section header. */
  readonly sectionHeaders: boolean;
}

const words = (...lists: string[]): ReadonlySet<string> =>
  new Set(lists.flatMap((list) => list.split(' ').filter(Boolean)));

const RUST_KEYWORDS =
  'as async await break const continue crate dyn else enum extern fn for if impl in let loop ' +
  'match mod move mut pub ref return self Self static struct super trait type unsafe use where while';
const TYPESCRIPT_KEYWORDS =
  'abstract any as async await boolean break case catch class const continue debugger declare ' +
  'default delete do else enum export extends false finally for from function get if implements ' +
  'import in infer instanceof interface is keyof let new null number object of private protected ' +
  'public readonly return satisfies set static string super switch symbol this throw true try ' +
  'type typeof undefined unique unknown var void while with yield';
const PYTHON_KEYWORDS =
  'and as assert async await break class continue def del elif else except finally for from ' +
  'global if import in is lambda nonlocal not or pass raise return try while with yield None ' +
  'True False self';
const GO_KEYWORDS =
  'break case chan const continue default defer else fallthrough for func go goto if import ' +
  'interface map package range return select struct switch type var nil true false';
const SHELL_KEYWORDS =
  'if then else elif fi for while do done case esac function return export local readonly ' +
  'source echo set unset';

const C_LIKE = {
  lineComments: ['//'],
  blockComment: ['/*', '*/'],
  quotes: '"\'`',
  keywords: words(),
  bangMacros: false,
  attributes: 'none',
  sectionHeaders: false,
} as const satisfies LexerProfile;

export const DEFAULT_PROFILE: LexerProfile = C_LIKE;

const SCRIPT: LexerProfile = {
  ...C_LIKE,
  keywords: words(TYPESCRIPT_KEYWORDS),
  attributes: 'decorators',
};

const HASH_COMMENTED: LexerProfile = {
  ...C_LIKE,
  lineComments: ['#'],
  blockComment: null,
};

const PROFILES: ReadonlyMap<string, LexerProfile> = new Map<string, LexerProfile>([
  [
    'rust',
    {
      ...C_LIKE,
      quotes: '"',
      keywords: words(RUST_KEYWORDS, 'true false None Some Ok Err'),
      bangMacros: true,
      attributes: 'bracketed',
    },
  ],
  ['typescript', SCRIPT],
  ['javascript', SCRIPT],
  [
    'json',
    {
      ...C_LIKE,
      lineComments: [],
      blockComment: null,
      quotes: '"',
      keywords: words('true false null'),
    },
  ],
  [
    'toml',
    { ...HASH_COMMENTED, quotes: '"\'', keywords: words('true false'), sectionHeaders: true },
  ],
  ['ini', { ...HASH_COMMENTED, lineComments: ['#', ';'], quotes: '"\'', sectionHeaders: true }],
  ['yaml', { ...HASH_COMMENTED, quotes: '"\'', keywords: words('true false null yes no') }],
  ['python', { ...HASH_COMMENTED, keywords: words(PYTHON_KEYWORDS), attributes: 'decorators' }],
  ['go', { ...C_LIKE, quotes: '"`', keywords: words(GO_KEYWORDS) }],
  ['shell', { ...HASH_COMMENTED, keywords: words(SHELL_KEYWORDS) }],
  ['dockerfile', HASH_COMMENTED],
  ['sql', { ...C_LIKE, lineComments: ['--'], quotes: '\'"' }],
  ['plaintext', { ...C_LIKE, lineComments: [], blockComment: null, quotes: '' }],
]);

export function profileOf(language: string): LexerProfile {
  return PROFILES.get(language) ?? DEFAULT_PROFILE;
}
