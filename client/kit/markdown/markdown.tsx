import { useMemo, type ComponentProps, type ReactNode } from 'react';
import { cx } from '../class-names';
import { BlockView, type BlockStyle } from './markdown-block-view';
import { parseMarkdown } from './parse-markdown';
import { parseIssueMarkdown } from './parse-issue-markdown';
import { parseMarkdownPreview } from './parse-markdown-preview';

const proseClass = 'flex min-w-0 flex-col gap-2 text-base break-words text-fg-2';

const documentStyle: BlockStyle = {
  links: 'external',
  inline: { bareAddresses: true },
  headingClass: (level) => (level <= 2 ? 'text-md font-semibold' : 'text-base font-semibold'),
};

const previewHeadings = [
  'text-lg font-semibold',
  'text-md font-semibold',
  'text-base font-semibold',
];

const previewStyle: BlockStyle = {
  links: 'text',
  inline: { bareAddresses: false },
  headingClass: (level) => previewHeadings[level - 1] ?? 'text-base font-semibold',
};

export interface MarkdownProps extends Omit<ComponentProps<'div'>, 'children'> {
  source: string;
}

/**
 * Text written by people, such as a description or a comment. It is parsed here into elements:
 * HTML in the text shows as text, and only web and mail links are followed, in the system browser.
 */
export function Markdown({ source, className, ...props }: MarkdownProps) {
  const blocks = useMemo(() => parseMarkdown(source), [source]);
  return (
    <div className={cx(proseClass, className)} {...props}>
      {blocks.map((block, index) => (
        <BlockView key={index} block={block} style={documentStyle} />
      ))}
    </div>
  );
}

export interface MarkdownPreviewProps extends MarkdownProps {
  /** Shown when nothing renders. */
  fallback?: ReactNode;
}

/** The preview of a draft in a form: a smaller dialect whose links are shown but not followed. */
export function MarkdownPreview({ source, fallback, className, ...props }: MarkdownPreviewProps) {
  const blocks = useMemo(() => parseMarkdownPreview(source), [source]);
  return (
    <div className={cx(proseClass, className)} {...props}>
      {blocks.length === 0
        ? fallback
        : blocks.map((block, index) => (
            <BlockView key={index} block={block} style={previewStyle} />
          ))}
    </div>
  );
}

const issueHeadings = ['text-lg font-bold', 'text-md font-bold', 'text-base font-bold'];

const issueStyle: BlockStyle = {
  links: 'external',
  inline: { bareAddresses: true, underscores: true },
  headingClass: (level) => issueHeadings[level - 1] ?? 'text-base font-bold',
};

/** An issue's description or comment, in the issue tracker's own dialect. */
export function IssueMarkdown({ source, className, ...props }: MarkdownProps) {
  const blocks = useMemo(() => parseIssueMarkdown(source), [source]);
  return (
    <div className={cx(proseClass, 'whitespace-pre-wrap', className)} {...props}>
      {blocks.map((block, index) => (
        <BlockView key={index} block={block} style={issueStyle} />
      ))}
    </div>
  );
}
