import { profileOf, type LexerProfile } from './lexer-profiles';
import { pushToken, type LineToken, type LineTokens, type TokenKind } from './token-kinds';

const PUNCTUATION = new Set('{}()[],.;:<>+-*/%=!&|^~?');
const NON_ASCII_LETTER = /\p{L}/u;
const NON_ASCII_UPPER = /\p{Lu}/u;

const isDigit = (code: number) => code >= 48 && code <= 57;
const isAsciiUpper = (code: number) => code >= 65 && code <= 90;
const isAsciiLower = (code: number) => code >= 97 && code <= 122;

function isIdentifierStart(line: string, at: number): boolean {
  const code = line.charCodeAt(at);
  if (isAsciiUpper(code) || isAsciiLower(code) || code === 95 /* _ */ || code === 36 /* $ */) {
    return true;
  }
  return code > 127 && NON_ASCII_LETTER.test(line.charAt(at));
}

function identifierEnd(line: string, from: number): number {
  let at = from;
  while (at < line.length && (isIdentifierStart(line, at) || isDigit(line.charCodeAt(at)))) at++;
  return at;
}

function numberEnd(line: string, from: number): number {
  let at = from;
  while (at < line.length && /[0-9a-fxX._]/.test(line.charAt(at))) at++;
  return at;
}

function stringEnd(line: string, from: number): number {
  const quote = line.charAt(from);
  let at = from + 1;
  while (at < line.length) {
    const ch = line.charAt(at);
    if (ch === '\\') at += 2;
    else if (ch === quote) return at + 1;
    else at++;
  }
  return line.length;
}

function identifierKind(
  line: string,
  start: number,
  end: number,
  profile: LexerProfile,
): TokenKind {
  const word = line.slice(start, end);
  if (profile.keywords.has(word)) return 'keyword';
  // "name!(" is a macro call; "a != b" is a comparison.
  if (profile.bangMacros && line.charAt(end) === '!' && line.charAt(end + 1) !== '=') {
    return 'macro';
  }
  let next = end;
  while (line.charAt(next) === ' ' || line.charAt(next) === '\t') next++;
  if (line.charAt(next) === '(') return 'fn';
  const first = line.charCodeAt(start);
  if (isAsciiUpper(first) || (first > 127 && NON_ASCII_UPPER.test(line.charAt(start)))) {
    return 'type';
  }
  return 'plain';
}

interface LexState {
  inBlockComment: boolean;
}

function lexLine(line: string, profile: LexerProfile, state: LexState): LineTokens {
  if (profile.sectionHeaders && line.trimStart().startsWith('['))
    return [{ start: 0, kind: 'type' }];
  const tokens: LineToken[] = [];
  const [open, close] = profile.blockComment ?? ['', ''];
  let at = 0;
  while (at < line.length) {
    const start = at;
    const ch = line.charAt(at);
    let kind: TokenKind;
    if (state.inBlockComment) {
      const end = line.indexOf(close, at);
      at = end < 0 ? line.length : end + close.length;
      state.inBlockComment = end < 0;
      kind = 'comment';
    } else if (open !== '' && line.startsWith(open, at)) {
      const end = line.indexOf(close, at + open.length);
      at = end < 0 ? line.length : end + close.length;
      state.inBlockComment = end < 0;
      kind = 'comment';
    } else if (profile.lineComments.some((marker) => line.startsWith(marker, at))) {
      at = line.length;
      kind = 'comment';
    } else if (profile.attributes === 'bracketed' && line.startsWith('#[', at)) {
      const end = line.indexOf(']', at + 2);
      at = end < 0 ? line.length : end + 1;
      kind = 'attribute';
    } else if (
      profile.attributes === 'decorators' &&
      ch === '@' &&
      isIdentifierStart(line, at + 1)
    ) {
      at = identifierEnd(line, at + 1);
      kind = 'attribute';
    } else if (profile.quotes.includes(ch)) {
      at = stringEnd(line, at);
      kind = 'string';
    } else if (isDigit(line.charCodeAt(at))) {
      at = numberEnd(line, at);
      kind = 'number';
    } else if (isIdentifierStart(line, at)) {
      at = identifierEnd(line, at);
      kind = identifierKind(line, start, at, profile);
    } else {
      at++;
      kind = PUNCTUATION.has(ch) ? 'punctuation' : 'plain';
    }
    pushToken(tokens, start, kind);
  }
  return tokens;
}

function markdownLineKind(line: string): TokenKind {
  if (line.startsWith('#')) return 'keyword';
  if (line.startsWith('```')) return 'macro';
  if (line.startsWith('>')) return 'comment';
  if (/^ *[-*+] /.test(line)) return 'punctuation';
  return 'plain';
}

/**
 * Colours any language at once: one pass per line, with only the open block comment carried
 * from line to line, so a comment may span lines (and hunks, when the text holds several).
 */
export function lexText(text: string, language: string): LineTokens[] {
  const lines = text.split('\n');
  if (language === 'markdown') {
    return lines.map((line) => (line === '' ? [] : [{ start: 0, kind: markdownLineKind(line) }]));
  }
  const profile = profileOf(language);
  const state: LexState = { inBlockComment: false };
  return lines.map((line) => lexLine(line, profile, state));
}
