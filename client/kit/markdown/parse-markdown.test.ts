import { describe, expect, it } from 'vitest';
import { parseInline } from './markdown-inline';
import { parseMarkdown } from './parse-markdown';
import { parseMarkdownPreview } from './parse-markdown-preview';

const links = { bareAddresses: true };

describe('blocks of a document', () => {
  it.each([
    ['## Plan', [{ kind: 'heading', level: 2, text: 'Plan' }]],
    ['###### six', [{ kind: 'heading', level: 6, text: 'six' }]],
    ['####### seven', [{ kind: 'paragraph', lines: ['####### seven'] }]],
    ['#tag', [{ kind: 'paragraph', lines: ['#tag'] }]],
    [
      'one\r\ntwo\n\nthree',
      [
        { kind: 'paragraph', lines: ['one', 'two'] },
        { kind: 'paragraph', lines: ['three'] },
      ],
    ],
    [
      '- a\n* b\n1. c\n  2. d',
      [
        { kind: 'list', ordered: false, items: ['a', 'b'] },
        { kind: 'list', ordered: true, items: ['c', 'd'] },
      ],
    ],
    [
      '> a\n>b\ntext',
      [
        { kind: 'quote', lines: ['a', 'b'] },
        { kind: 'paragraph', lines: ['text'] },
      ],
    ],
    [
      'intro\n  ```ts  \nconst a = 1;\n\n# not a heading\n```\nafter',
      [
        { kind: 'paragraph', lines: ['intro'] },
        { kind: 'code', language: 'ts', text: 'const a = 1;\n\n# not a heading' },
        { kind: 'paragraph', lines: ['after'] },
      ],
    ],
    ['```\nnever closed', [{ kind: 'code', language: null, text: 'never closed' }]],
    ['', []],
    ['   \n\t', []],
  ])('%j', (source, blocks) => {
    expect(parseMarkdown(source)).toEqual(blocks);
  });
});

describe('blocks of a preview', () => {
  it.each([
    ['#### four hashes', [{ kind: 'paragraph', lines: ['#### four hashes'] }]],
    [
      '# one\n### three',
      [
        { kind: 'heading', level: 1, text: 'one' },
        { kind: 'heading', level: 3, text: 'three' },
      ],
    ],
    ['  first line  \nsecond', [{ kind: 'paragraph', lines: ['first line second'] }]],
    [
      'text\n---\n***  ',
      [{ kind: 'paragraph', lines: ['text'] }, { kind: 'rule' }, { kind: 'rule' }],
    ],
    [
      '> one\n> two',
      [
        { kind: 'quote', lines: ['one'] },
        { kind: 'quote', lines: ['two'] },
      ],
    ],
    [
      '- a\nafter\n1. b',
      [
        { kind: 'list', ordered: false, items: ['a'] },
        { kind: 'paragraph', lines: ['after'] },
        { kind: 'list', ordered: true, items: ['b'] },
      ],
    ],
    [
      'para\n```js\ncode\n```',
      [
        { kind: 'paragraph', lines: ['para'] },
        { kind: 'code', language: null, text: 'code' },
      ],
    ],
  ])('%j', (source, blocks) => {
    expect(parseMarkdownPreview(source)).toEqual(blocks);
  });
});

describe('inline marks', () => {
  it('nests emphasis inside bold and reads left to right', () => {
    expect(parseInline('a **bold *both* bold** `*code*` *it*', links)).toEqual([
      { kind: 'text', text: 'a ' },
      {
        kind: 'strong',
        children: [
          { kind: 'text', text: 'bold ' },
          { kind: 'emphasis', children: [{ kind: 'text', text: 'both' }] },
          { kind: 'text', text: ' bold' },
        ],
      },
      { kind: 'text', text: ' ' },
      { kind: 'code', text: '*code*' },
      { kind: 'text', text: ' ' },
      { kind: 'emphasis', children: [{ kind: 'text', text: 'it' }] },
    ]);
  });

  it('leaves unclosed and empty marks as text', () => {
    expect(parseInline('2 * 3 ** 4 `` [a]', links)).toEqual([
      { kind: 'text', text: '2 * 3 ** 4 `` [a]' },
    ]);
  });

  it('reads a link whose label holds marks and an opening bracket', () => {
    expect(parseInline('[a [**b**](https://x.test/c) d', links)).toEqual([
      {
        kind: 'link',
        target: 'https://x.test/c',
        children: [
          { kind: 'text', text: 'a [' },
          { kind: 'strong', children: [{ kind: 'text', text: 'b' }] },
        ],
      },
      { kind: 'text', text: ' d' },
    ]);
  });

  // Hostile text (a comment made of 100,000 "[") once took seconds, as every mark searched the
  // rest of the text again. Four times the text must cost about four times the work, not sixteen:
  // the best of three runs of each length is compared, so a busy machine does not decide.
  it('reads long runs of unclosed marks in time that grows with their length', () => {
    const options = { bareAddresses: true, underscores: true };
    const cost = (unit: string, length: number): number => {
      const text = unit.repeat(Math.ceil(length / unit.length)).slice(0, length);
      let best = Number.POSITIVE_INFINITY;
      for (let run = 0; run < 3; run += 1) {
        const started = performance.now();
        parseInline(text, options);
        best = Math.min(best, performance.now() - started);
      }
      return best;
    };
    for (const unit of ['[', '[a](', '*a', '**a', '_a', '`', 'h']) {
      const quarter = cost(unit, 25_000);
      const whole = cost(unit, 100_000);
      expect(whole, unit).toBeLessThan(quarter * 8 + 10);
    }
  });

  it('takes a bare address up to whitespace, angle brackets or parentheses', () => {
    expect(parseInline('see (https://x.test/a?b=1)<end>', links)).toEqual([
      { kind: 'text', text: 'see (' },
      {
        kind: 'link',
        target: 'https://x.test/a?b=1',
        children: [{ kind: 'text', text: 'https://x.test/a?b=1' }],
      },
      { kind: 'text', text: ')<end>' },
    ]);
    expect(parseInline('see https://x.test', { bareAddresses: false })).toEqual([
      { kind: 'text', text: 'see https://x.test' },
    ]);
  });
});
