import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { IssueMarkdown } from './markdown';
import { parseInline } from './markdown-inline';
import { parseIssueMarkdown } from './parse-issue-markdown';

describe('issue Markdown blocks', () => {
  it.each([
    ['#tag without a space', [{ kind: 'paragraph', lines: ['#tag without a space'] }]],
    ['  # indented heading', [{ kind: 'paragraph', lines: ['  # indented heading'] }]],
    ['#### Deep', [{ kind: 'heading', level: 3, text: 'Deep' }]],
    ['## Two', [{ kind: 'heading', level: 2, text: 'Two' }]],
    [
      '1) one\n2. two\n- three',
      [
        { kind: 'list', ordered: true, items: ['one', 'two'] },
        { kind: 'list', ordered: false, items: ['three'] },
      ],
    ],
    [
      '+ a\n* b\n\n- c',
      [
        { kind: 'list', ordered: false, items: ['a', 'b'] },
        { kind: 'list', ordered: false, items: ['c'] },
      ],
    ],
    [
      '___\n***\n - - -',
      [{ kind: 'rule' }, { kind: 'rule' }, { kind: 'list', ordered: false, items: ['- -'] }],
    ],
    [
      '  > first\n>second\n>  third\nafter',
      [
        { kind: 'quote', lines: ['first', 'second', ' third'] },
        { kind: 'paragraph', lines: ['after'] },
      ],
    ],
    [
      '  ```ts  \nconst a = 1;\n  ```\ntext',
      [
        { kind: 'code', language: 'ts', text: 'const a = 1;' },
        { kind: 'paragraph', lines: ['text'] },
      ],
    ],
    [
      '```\nnever closed\n# not a heading',
      [{ kind: 'code', language: null, text: 'never closed\n# not a heading' }],
    ],
    [
      'line one\r\n  line two\n# Head',
      [
        { kind: 'paragraph', lines: ['line one', '  line two'] },
        { kind: 'heading', level: 1, text: 'Head' },
      ],
    ],
    [
      'text\n> quote ends it',
      [
        { kind: 'paragraph', lines: ['text'] },
        { kind: 'quote', lines: ['quote ends it'] },
      ],
    ],
  ])('%j', (source, blocks) => {
    expect(parseIssueMarkdown(source)).toEqual(blocks);
  });
});

describe('issue Markdown inline marks', () => {
  const options = { bareAddresses: true, underscores: true };
  it.each([
    [
      '**bold** and *it*',
      [
        { kind: 'strong', children: [{ kind: 'text', text: 'bold' }] },
        { kind: 'text', text: ' and ' },
        { kind: 'emphasis', children: [{ kind: 'text', text: 'it' }] },
      ],
    ],
    ['_under_', [{ kind: 'emphasis', children: [{ kind: 'text', text: 'under' }] }]],
    ['`a*b*c`', [{ kind: 'code', text: 'a*b*c' }]],
    [
      'see https://x.io/a(b) next',
      [
        { kind: 'text', text: 'see ' },
        {
          kind: 'link',
          target: 'https://x.io/a',
          children: [{ kind: 'text', text: 'https://x.io/a' }],
        },
        { kind: 'text', text: '(b) next' },
      ],
    ],
  ])('%j', (text, nodes) => {
    expect(parseInline(text, options)).toEqual(nodes);
  });

  it('leaves underscores alone in the other dialects', () => {
    expect(parseInline('_x_', { bareAddresses: true })).toEqual([{ kind: 'text', text: '_x_' }]);
  });
});

describe('IssueMarkdown', () => {
  it('renders headings below the page, links with their text, and markup as text', () => {
    const { container } = render(
      <IssueMarkdown
        source={'# Title\n### Small\nRead [the guide](https://docs.example.com/x) <b>now</b>'}
      />,
    );
    expect(screen.getByRole('heading', { level: 3, name: 'Title' })).toBeInTheDocument();
    expect(screen.getByRole('heading', { level: 5, name: 'Small' })).toBeInTheDocument();
    expect(screen.getByRole('link', { name: 'the guide' })).toHaveAttribute(
      'href',
      'https://docs.example.com/x',
    );
    expect(container.querySelector('b')).toBeNull();
    expect(container).toHaveTextContent('<b>now</b>');
  });
});
