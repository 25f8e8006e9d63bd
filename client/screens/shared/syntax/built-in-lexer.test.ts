import { describe, expect, it } from 'vitest';
import { lexText } from './built-in-lexer';
import type { LineTokens } from './token-kinds';

/** Each token as "kind:text", so a case reads like the coloured line. */
function spans(line: string, tokens: LineTokens): string[] {
  return tokens.map((token, index) => {
    const end = tokens[index + 1]?.start ?? line.length;
    return `${token.kind}:${line.slice(token.start, end)}`;
  });
}

function lexSpans(text: string, language: string): string[][] {
  const lines = text.split('\n');
  return lexText(text, language).map((tokens, index) => spans(lines[index] ?? '', tokens));
}

describe('lexText', () => {
  it.each<[string, string, string, string[]]>([
    [
      'a rust name directly before "!" is a macro',
      'rust',
      'println!("{}", x);',
      [
        'macro:println',
        'punctuation:!(',
        'string:"{}"',
        'punctuation:,',
        'plain: x',
        'punctuation:);',
      ],
    ],
    [
      'a rust name before spaces and "(" is a function',
      'rust',
      'let v = compute  (1);',
      [
        'keyword:let',
        'plain: v ',
        'punctuation:=',
        'plain: ',
        'fn:compute',
        'plain:  ',
        'punctuation:(',
        'number:1',
        'punctuation:);',
      ],
    ],
    [
      'a rust comparison with "!=" is not a macro',
      'rust',
      'a != b',
      ['plain:a ', 'punctuation:!=', 'plain: b'],
    ],
    [
      'rust constants, attributes and types',
      'rust',
      '#[derive(Debug)] struct Id(Option<u8>, None);',
      [
        'attribute:#[derive(Debug)]',
        'plain: ',
        'keyword:struct',
        'plain: ',
        'fn:Id',
        'punctuation:(',
        'type:Option',
        'punctuation:<',
        'plain:u8',
        'punctuation:>,',
        'plain: ',
        'keyword:None',
        'punctuation:);',
      ],
    ],
    [
      'a rust single quote is a lifetime, not a string',
      'rust',
      "fn f<'a>()",
      ['keyword:fn', 'plain: f', 'punctuation:<', "plain:'a", 'punctuation:>()'],
    ],
    [
      'an escaped quote does not end the string',
      'typescript',
      'const s = "say \\"hi\\"" + 1;',
      [
        'keyword:const',
        'plain: s ',
        'punctuation:=',
        'plain: ',
        'string:"say \\"hi\\""',
        'plain: ',
        'punctuation:+',
        'plain: ',
        'number:1',
        'punctuation:;',
      ],
    ],
    [
      'an escaped backslash does end the string',
      'python',
      "p = 'C:\\\\' # dir",
      ['plain:p ', 'punctuation:=', 'plain: ', "string:'C:\\\\'", 'plain: ', 'comment:# dir'],
    ],
    [
      'an unclosed string runs to the end of the line',
      'go',
      'x := `raw',
      ['plain:x ', 'punctuation::=', 'plain: ', 'string:`raw'],
    ],
    [
      'a decorator is an attribute',
      'typescript',
      '@Component({}) class A {}',
      [
        'attribute:@Component',
        'punctuation:({})',
        'plain: ',
        'keyword:class',
        'plain: ',
        'type:A',
        'plain: ',
        'punctuation:{}',
      ],
    ],
    ['an at-sign not before a name is plain', 'python', 'a @ b', ['plain:a @ b']],
    [
      'numbers take hex digits, dots and underscores',
      'rust',
      'let n = 0x1f_ff + 2.5;',
      [
        'keyword:let',
        'plain: n ',
        'punctuation:=',
        'plain: ',
        'number:0x1f_ff',
        'plain: ',
        'punctuation:+',
        'plain: ',
        'number:2.5',
        'punctuation:;',
      ],
    ],
    [
      'sql comments start with two hyphens, one hyphen is punctuation',
      'sql',
      "SELECT a-1 -- 'note'",
      ['type:SELECT', 'plain: a', 'punctuation:-', 'number:1', 'plain: ', "comment:-- 'note'"],
    ],
    [
      'ini takes both comment markers',
      'ini',
      'key = 1 ; note',
      ['plain:key ', 'punctuation:=', 'plain: ', 'number:1', 'plain: ', 'comment:; note'],
    ],
    [
      'yaml constants are keywords',
      'yaml',
      'enabled: yes',
      ['plain:enabled', 'punctuation::', 'plain: ', 'keyword:yes'],
    ],
    [
      'json has no comments',
      'json',
      '{"a": null} // x',
      [
        'punctuation:{',
        'string:"a"',
        'punctuation::',
        'plain: ',
        'keyword:null',
        'punctuation:}',
        'plain: ',
        'punctuation://',
        'plain: x',
      ],
    ],
    [
      'an unlisted language uses the default profile',
      'graphql',
      "query Q { a } // '",
      [
        'plain:query ',
        'type:Q',
        'plain: ',
        'punctuation:{',
        'plain: a ',
        'punctuation:}',
        'plain: ',
        "comment:// '",
      ],
    ],
    [
      'a non-ASCII identifier is one word',
      'typescript',
      'const Größe = übel(1)',
      [
        'keyword:const',
        'plain: ',
        'type:Größe',
        'plain: ',
        'punctuation:=',
        'plain: ',
        'fn:übel',
        'punctuation:(',
        'number:1',
        'punctuation:)',
      ],
    ],
  ])('%s', (_, language, line, expected) => {
    expect(lexSpans(line, language)).toEqual([expected]);
  });

  it('colours a block comment opened on one line and closed three lines later as comment', () => {
    const text = ['let a = 1; /* start', 'middle "not a string"', '', 'fn x() */ let b'].join('\n');
    expect(lexSpans(text, 'rust')).toEqual([
      [
        'keyword:let',
        'plain: a ',
        'punctuation:=',
        'plain: ',
        'number:1',
        'punctuation:;',
        'plain: ',
        'comment:/* start',
      ],
      ['comment:middle "not a string"'],
      [],
      ['comment:fn x() */', 'plain: ', 'keyword:let', 'plain: b'],
    ]);
  });

  it('does not close a block comment on the slash of its own opening', () => {
    expect(lexSpans('/*/ x\n*/ y', 'go')).toEqual([['comment:/*/ x'], ['comment:*/', 'plain: y']]);
  });

  it('closes several block comments on one line and keeps no state after them', () => {
    expect(lexSpans('/* a */ b /* c */\nd', 'typescript')).toEqual([
      ['comment:/* a */', 'plain: b ', 'comment:/* c */'],
      ['plain:d'],
    ]);
  });

  it.each<[string, string, string[]]>([
    ['toml', '  [dependencies] # deps', ['type:  [dependencies] # deps']],
    ['ini', '[core]', ['type:[core]']],
    [
      'toml',
      'a = [1, 2]',
      [
        'plain:a ',
        'punctuation:=',
        'plain: ',
        'punctuation:[',
        'number:1',
        'punctuation:,',
        'plain: ',
        'number:2',
        'punctuation:]',
      ],
    ],
    ['yaml', '[a, b]', ['punctuation:[', 'plain:a', 'punctuation:,', 'plain: b', 'punctuation:]']],
  ])('%s applies the section rule only where it has it: %s', (language, line, expected) => {
    expect(lexSpans(line, language)).toEqual([expected]);
  });

  it('gives each markdown line one kind', () => {
    const text = [
      '# Title',
      '```rust',
      '> quoted',
      '  - item',
      '+ item',
      '-not an item',
      'text # no',
      '',
    ].join('\n');
    expect(lexSpans(text, 'markdown')).toEqual([
      ['keyword:# Title'],
      ['macro:```rust'],
      ['comment:> quoted'],
      ['punctuation:  - item'],
      ['punctuation:+ item'],
      ['plain:-not an item'],
      ['plain:text # no'],
      [],
    ]);
  });

  it('gives one token list per line, an empty one for an empty line', () => {
    expect(lexText('a\n\n', 'plaintext')).toEqual([[{ start: 0, kind: 'plain' }], [], []]);
  });
});
