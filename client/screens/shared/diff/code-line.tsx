import { memo } from 'react';
import type { DiffSegment } from '@vantor/contract';
import { cx } from '../../../kit';
import { TOKEN_KIND_CLASS, type LineTokens } from '../syntax';
import { codePieces } from './code-pieces';
import type { CellMatch } from './find-matches';
import { markedRanges } from './word-marks';

const NO_MATCHES: readonly CellMatch[] = [];

export interface CodeLineProps {
  content: string;
  tokens: LineTokens;
  segments: readonly DiffSegment[];
  /** Which stronger background the word marks take. */
  tone: 'added' | 'removed' | 'context';
  matches?: readonly CellMatch[];
  /** The index of the current find match, which is drawn solid. */
  currentMatch: number;
  wrap: boolean;
}

const markClass = {
  added: 'rounded-[2px] bg-diff-add-bg-strong',
  removed: 'rounded-[2px] bg-diff-del-bg-strong',
  context: '',
};

/** One line of code, coloured by its tokens, with its change marks and find matches. */
export const CodeLine = memo(function CodeLine({
  content,
  tokens,
  segments,
  tone,
  matches = NO_MATCHES,
  currentMatch,
  wrap,
}: CodeLineProps) {
  const pieces = codePieces(content.length, tokens, markedRanges(segments), matches, currentMatch);
  return (
    <code
      className={cx(
        'block font-mono text-[12px] leading-5 [tab-size:4]',
        wrap ? 'break-all whitespace-pre-wrap' : 'whitespace-pre',
      )}
    >
      {pieces.length === 0
        ? '\u200b'
        : pieces.map(({ start, end, kind, marked, match }) => (
            <span
              key={start}
              className={cx(
                TOKEN_KIND_CLASS[kind],
                marked && markClass[tone],
                match === 'match' && 'bg-accent/30 text-fg-strong',
                match === 'current' && 'bg-accent text-on-accent',
              )}
            >
              {content.slice(start, end)}
            </span>
          ))}
    </code>
  );
});
