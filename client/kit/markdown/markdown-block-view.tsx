import { createElement } from 'react';
import { cx } from '../class-names';
import type { MarkdownBlock } from './markdown-blocks';
import { parseInline, type InlineOptions } from './markdown-inline';
import { InlineView, type LinkMode } from './markdown-inline-view';

export interface BlockStyle {
  readonly links: LinkMode;
  readonly inline: InlineOptions;
  /** Classes of a heading by its level. */
  headingClass(level: number): string;
}

/** Markdown headings sit below the page's own: level 1 is exposed as a third-level heading. */
const headingTag = (level: number) => `h${Math.min(level + 2, 6)}`;

function Lines({ lines, style }: { lines: readonly string[]; style: BlockStyle }) {
  return lines.map((line, index) => (
    <span key={index}>
      {index > 0 && <br />}
      <InlineView nodes={parseInline(line, style.inline)} links={style.links} />
    </span>
  ));
}

export function BlockView({ block, style }: { block: MarkdownBlock; style: BlockStyle }) {
  switch (block.kind) {
    case 'heading':
      return createElement(
        headingTag(block.level),
        { className: cx('text-fg', style.headingClass(block.level)) },
        <InlineView nodes={parseInline(block.text, style.inline)} links={style.links} />,
      );
    case 'paragraph':
      return (
        <p>
          <Lines lines={block.lines} style={style} />
        </p>
      );
    case 'quote':
      return (
        <blockquote className="border-l-2 border-line-strong pl-3 text-fg-3">
          <Lines lines={block.lines} style={style} />
        </blockquote>
      );
    case 'list': {
      const List = block.ordered ? 'ol' : 'ul';
      return (
        <List
          className={cx('flex flex-col gap-0.5 pl-5', block.ordered ? 'list-decimal' : 'list-disc')}
        >
          {block.items.map((item, index) => (
            <li key={index}>
              <InlineView nodes={parseInline(item, style.inline)} links={style.links} />
            </li>
          ))}
        </List>
      );
    }
    case 'code':
      return (
        <pre className="overflow-x-auto rounded-md border border-line-subtle bg-code px-3 py-2 font-mono text-sm text-fg">
          <code data-language={block.language ?? undefined}>{block.text}</code>
        </pre>
      );
    case 'rule':
      return <hr className="border-line" />;
  }
}
