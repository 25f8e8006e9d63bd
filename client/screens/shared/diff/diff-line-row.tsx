import type { DiffLineKind } from '../../../core/vocabulary';
import { cx } from '../../../kit';
import type { LineTokens } from '../syntax';
import { CodeLine } from './code-line';
import { contentOf, segmentsOf } from './diff-parts';
import type { DiffLineEntry } from './diff-model';
import type { DiffRow, LineAnchor } from './diff-rows';
import { cellKey, type CellMatch, type FindCell } from './find-matches';
import { LineGutter } from './line-gutter';

/** What every line row reads from the viewer. */
export interface LineRowContext {
  readonly wrap: boolean;
  readonly tokensOf: (entry: DiffLineEntry) => LineTokens;
  /** The find matches in a cell, by {@link cellKey}. */
  readonly matches: ReadonlyMap<string, CellMatch[]>;
  readonly currentMatch: number;
  readonly hasThreads: (anchor: LineAnchor) => boolean;
  /** Opens a comment on a line; lines take no comments without it. */
  readonly openComposer?: (anchor: LineAnchor) => void;
}

const lineTint: Partial<Record<DiffLineKind, string>> = {
  added: 'bg-diff-add-bg',
  removed: 'bg-diff-del-bg',
};

function Sign({ kind }: { kind: DiffLineKind }) {
  return (
    <span
      aria-hidden
      className={cx(
        'w-3 shrink-0 text-center font-mono text-[12px] leading-5 select-none',
        kind === 'added' && 'text-diff-add-text',
        kind === 'removed' && 'text-diff-del-text',
      )}
    >
      {kind === 'added' ? '+' : kind === 'removed' ? '\u2212' : ''}
    </span>
  );
}

function Code({
  entry,
  rowKey,
  cell,
  context,
}: {
  entry: DiffLineEntry;
  rowKey: string;
  cell: FindCell;
  context: LineRowContext;
}) {
  const { line } = entry;
  if (line.kind === 'no_newline') {
    return (
      <span className="min-w-0 flex-1 pl-1 font-mono text-[11px] leading-5 text-fg-muted italic">
        {`\\ ${contentOf(line)}`}
      </span>
    );
  }
  const matches = context.matches.get(cellKey(rowKey, cell));
  const holdsCurrent = matches?.some((match) => match.index === context.currentMatch) ?? false;
  return (
    <div className="min-w-0 flex-1 pr-3 pl-1">
      <CodeLine
        content={contentOf(line)}
        tokens={context.tokensOf(entry)}
        segments={segmentsOf(line)}
        tone={line.kind === 'added' || line.kind === 'removed' ? line.kind : 'context'}
        matches={matches}
        currentMatch={holdsCurrent ? context.currentMatch : -1}
        wrap={context.wrap}
      />
    </div>
  );
}

const numberOf = (value: number | null | undefined): number | null =>
  typeof value === 'number' ? value : null;

export function UnifiedLineRow({
  row,
  context,
}: {
  row: Extract<DiffRow, { type: 'unified' }>;
  context: LineRowContext;
}) {
  const { line } = row.entry;
  return (
    <div className={cx('group/line flex min-h-5', lineTint[line.kind])}>
      <LineGutter
        number={numberOf(line.old_number)}
        kind={line.kind}
        anchor={row.anchor}
        hasThreads={row.anchor ? context.hasThreads(row.anchor) : false}
        onComment={context.openComposer}
      />
      <LineGutter number={numberOf(line.new_number)} kind={line.kind} />
      <Sign kind={line.kind} />
      <Code entry={row.entry} rowKey={row.key} cell="line" context={context} />
    </div>
  );
}

function SplitHalf({
  entry,
  side,
  anchor,
  rowKey,
  context,
}: {
  entry: DiffLineEntry | null;
  side: 'left' | 'right';
  anchor: LineAnchor | null;
  rowKey: string;
  context: LineRowContext;
}) {
  const edge = side === 'right' && 'border-l border-line-subtle';
  if (!entry) return <div className={cx('min-w-0 bg-black/10', edge)} />;
  const { line } = entry;
  return (
    <div
      className={cx(
        'group/line flex min-h-5 min-w-0',
        !context.wrap && 'overflow-hidden',
        lineTint[line.kind],
        edge,
      )}
    >
      <LineGutter
        number={numberOf(side === 'left' ? line.old_number : line.new_number)}
        kind={line.kind}
        anchor={anchor}
        hasThreads={anchor ? context.hasThreads(anchor) : false}
        onComment={context.openComposer}
      />
      <Sign kind={line.kind} />
      <Code entry={entry} rowKey={rowKey} cell={side} context={context} />
    </div>
  );
}

export function SplitLineRow({
  row,
  context,
}: {
  row: Extract<DiffRow, { type: 'split' }>;
  context: LineRowContext;
}) {
  return (
    <div className="grid grid-cols-2">
      <SplitHalf
        entry={row.left}
        side="left"
        anchor={row.leftAnchor}
        rowKey={row.key}
        context={context}
      />
      <SplitHalf
        entry={row.right}
        side="right"
        anchor={row.rightAnchor}
        rowKey={row.key}
        context={context}
      />
    </div>
  );
}
