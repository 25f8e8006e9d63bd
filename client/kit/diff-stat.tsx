import type { ComponentProps } from 'react';
import { formatCount } from '../core/format';
import { cx } from './class-names';

export type DiffSquare = 'add' | 'delete' | 'none';

const SQUARES = 5;

function lineCount(n: number): number {
  return Number.isFinite(n) && n > 0 ? Math.floor(n) : 0;
}

/** Five squares split between additions and deletions; all neutral when nothing changed. */
export function diffSquares(additions: number, deletions: number): DiffSquare[] {
  const added = lineCount(additions);
  const total = added + lineCount(deletions);
  if (total === 0) return Array<DiffSquare>(SQUARES).fill('none');
  const addSquares = Math.round((added / total) * SQUARES);
  return Array.from({ length: SQUARES }, (_, index) => (index < addSquares ? 'add' : 'delete'));
}

const squareColours: Record<DiffSquare, string> = {
  add: 'bg-diff-add-text',
  delete: 'bg-diff-del-text',
  none: 'bg-surface-2',
};

const sizes = { sm: 'text-xs gap-1.5', md: 'text-sm gap-2' };

export interface DiffStatProps extends Omit<ComponentProps<'span'>, 'children'> {
  additions: number;
  deletions: number;
  /** Five squares showing the share of additions. */
  bar?: boolean;
  size?: keyof typeof sizes;
}

/** "+30 −10", read out as "30 additions, 10 deletions". */
export function DiffStat({
  additions,
  deletions,
  bar = false,
  size = 'md',
  className,
  ...props
}: DiffStatProps) {
  const added = lineCount(additions);
  const deleted = lineCount(deletions);
  return (
    <span
      role="img"
      aria-label={`${added} additions, ${deleted} deletions`}
      className={cx('inline-flex items-center font-mono tabular-nums', sizes[size], className)}
      {...props}
    >
      <span className="text-diff-add-text">+{formatCount(added)}</span>
      <span className="text-diff-del-text">−{formatCount(deleted)}</span>
      {bar && (
        <span className="inline-flex gap-0.5">
          {diffSquares(added, deleted).map((square, index) => (
            <span
              key={index}
              data-square={square}
              className={cx('size-2 rounded-[2px]', squareColours[square])}
            />
          ))}
        </span>
      )}
    </span>
  );
}
