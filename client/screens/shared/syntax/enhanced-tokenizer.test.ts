import { describe, expect, it } from 'vitest';
import { createEnhancedTokenizer } from './enhanced-tokenizer';
import type { LineTokens } from './token-kinds';

function spans(text: string, lines: LineTokens[]): string[][] {
  const texts = text.split('\n');
  return lines.map((tokens, row) =>
    tokens.map((token, index) => {
      const line = texts[row] ?? '';
      return `${token.kind}:${line.slice(token.start, tokens[index + 1]?.start ?? line.length)}`;
    }),
  );
}

// The library's own tokenizer core and definitions, as the client loads them.
describe('createEnhancedTokenizer', () => {
  it('carries a block comment across lines and keeps one token list per line', async () => {
    const tokenize = await createEnhancedTokenizer('rust');
    const text = 'let a = "x"; /* one\r\ntwo */ 42\n';
    expect(spans(text, tokenize(text))).toEqual([
      [
        'keyword:let',
        'plain: a ',
        'punctuation:=',
        'plain: ',
        'string:"x"',
        'punctuation:;',
        'plain: ',
        'comment:/* one\r',
      ],
      ['comment:two */', 'plain: ', 'number:42'],
      [],
    ]);
  });

  it('tokenizes a language whose definition refers to the editor', async () => {
    const tokenize = await createEnhancedTokenizer('typescript');
    const text = 'export const n: number = 1; // one';
    expect(spans(text, tokenize(text))).toEqual([
      [
        'keyword:export',
        'plain: ',
        'keyword:const',
        'plain: n',
        'punctuation::',
        'plain: ',
        'keyword:number',
        'plain: ',
        'punctuation:=',
        'plain: ',
        'number:1',
        'punctuation:;',
        'plain: ',
        'comment:// one',
      ],
    ]);
  });

  it('refuses a language the library does not have', async () => {
    await expect(createEnhancedTokenizer('toml')).rejects.toThrow('toml');
  });
});
