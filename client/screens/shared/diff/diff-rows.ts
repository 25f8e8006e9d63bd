import type { ReviewThread } from '@vantor/contract';
import type { DiffView } from '../../../core/stores';
import type { DiffSide } from '../../../core/vocabulary';
import type { DiffLineEntry, DiffModel } from './diff-model';

/** Where a line comment attaches: a line number of the old (left) or new (right) file. */
export interface LineAnchor {
  readonly path: string;
  readonly line: number;
  readonly side: DiffSide;
}

export const anchorKey = (side: DiffSide, line: number): string => `${side}:${line}`;

export type DiffRow =
  | {
      readonly type: 'expander';
      readonly key: string;
      readonly hunkIndex: number;
      readonly direction: 'up' | 'down';
      /** Unchanged lines hidden there; −1 for the rest of the file. */
      readonly hidden: number;
    }
  | {
      readonly type: 'hunk';
      readonly key: string;
      readonly hunkIndex: number;
      readonly ranges: string;
      readonly section: string;
      readonly collapsed: boolean;
    }
  | {
      readonly type: 'unified';
      readonly key: string;
      readonly entry: DiffLineEntry;
      readonly anchor: LineAnchor | null;
    }
  | {
      readonly type: 'split';
      readonly key: string;
      readonly left: DiffLineEntry | null;
      readonly right: DiffLineEntry | null;
      readonly leftAnchor: LineAnchor | null;
      readonly rightAnchor: LineAnchor | null;
    }
  | { readonly type: 'thread'; readonly key: string; readonly thread: ReviewThread }
  | { readonly type: 'composer'; readonly key: string; readonly anchor: LineAnchor };

export type DiffRowType = DiffRow['type'];

/** Heights a row is drawn at before it is measured. */
export const ROW_HEIGHT: Readonly<Record<DiffRowType, number>> = {
  expander: 24,
  hunk: 26,
  unified: 20,
  split: 20,
  thread: 132,
  composer: 148,
};

export interface RowOptions {
  readonly view: DiffView;
  /** Indices of the hunks whose lines are hidden. */
  readonly collapsed: ReadonlySet<number>;
  /** This file's threads by {@link anchorKey}. */
  readonly threads: ReadonlyMap<string, readonly ReviewThread[]>;
  readonly showResolved: boolean;
  /** Where the line composer is open, if anywhere. */
  readonly composer: LineAnchor | null;
  /** Rows for the unchanged lines between hunks; a diff read whole from git has no use for them. */
  readonly gaps?: boolean;
}

/** The threads of one file, by the anchor they attach to, in the order received. */
export function threadsByAnchor(
  threads: readonly ReviewThread[],
  path: string,
): Map<string, ReviewThread[]> {
  const map = new Map<string, ReviewThread[]>();
  for (const thread of threads) {
    if (thread.path !== path) continue;
    const key = anchorKey(thread.side, thread.line);
    const list = map.get(key);
    if (list) list.push(thread);
    else map.set(key, [thread]);
  }
  return map;
}

function anchorOf(
  path: string,
  side: DiffSide,
  entry: DiffLineEntry | null | undefined,
): LineAnchor | null {
  const line = side === 'left' ? entry?.line.old_number : entry?.line.new_number;
  return typeof line === 'number' ? { path, line, side } : null;
}

/**
 * The hunk's lines as side-by-side pairs. Context faces itself; a run of removed lines and the
 * run of added lines after it are zipped in order, the longer run's extra lines facing nothing;
 * a removed line after added lines starts a new run; the end-of-file marker joins the side of
 * the line before it, or both sides after context.
 */
export function pairHunkLines(
  entries: readonly DiffLineEntry[],
): [DiffLineEntry | null, DiffLineEntry | null][] {
  const pairs: [DiffLineEntry | null, DiffLineEntry | null][] = [];
  let removed: DiffLineEntry[] = [];
  let added: DiffLineEntry[] = [];
  let last: 'context' | 'removed' | 'added' | null = null;
  const flush = () => {
    for (let i = 0; i < Math.max(removed.length, added.length); i++) {
      pairs.push([removed[i] ?? null, added[i] ?? null]);
    }
    removed = [];
    added = [];
  };
  for (const entry of entries) {
    switch (entry.line.kind) {
      case 'removed':
        if (added.length > 0) flush();
        removed.push(entry);
        last = 'removed';
        break;
      case 'added':
        added.push(entry);
        last = 'added';
        break;
      case 'no_newline':
        if (last === 'removed') removed.push(entry);
        else if (last === 'added') added.push(entry);
        else {
          flush();
          pairs.push([entry, entry]);
        }
        break;
      default:
        flush();
        pairs.push([entry, entry]);
        last = 'context';
    }
  }
  flush();
  return pairs;
}

/** The virtualised rows of the viewer, in order. */
export function buildDiffRows(model: DiffModel, options: RowOptions): DiffRow[] {
  const { view, collapsed, threads, showResolved, composer, gaps = true } = options;
  const rows: DiffRow[] = [];
  const composerKey = composer ? anchorKey(composer.side, composer.line) : null;
  // A malformed diff may number two rows alike; each thread is still shown once.
  const placed = new Set<string>();

  // A line row's threads, right side first, then the composer if it is open on one of its anchors.
  const after = (rowKey: string, right: LineAnchor | null, left: LineAnchor | null) => {
    for (const anchor of [right, left]) {
      if (!anchor) continue;
      for (const thread of threads.get(anchorKey(anchor.side, anchor.line)) ?? []) {
        if ((showResolved || !thread.resolved) && !placed.has(thread.id)) {
          placed.add(thread.id);
          rows.push({ type: 'thread', key: `thread:${thread.id}`, thread });
        }
      }
    }
    const open = [right, left].find(
      (anchor) => anchor && anchorKey(anchor.side, anchor.line) === composerKey,
    );
    if (open) {
      rows.push({
        type: 'composer',
        key: `composer:${rowKey}:${open.side}:${open.line}`,
        anchor: open,
      });
    }
  };

  for (const hunk of model.hunks) {
    const open = !collapsed.has(hunk.index);
    if (gaps && open && hunk.gapBefore > 0) {
      rows.push({
        type: 'expander',
        key: `expand-up:${hunk.index}`,
        hunkIndex: hunk.index,
        direction: 'up',
        hidden: hunk.gapBefore,
      });
    }
    rows.push({
      type: 'hunk',
      key: `hunk:${hunk.index}`,
      hunkIndex: hunk.index,
      ranges: hunk.ranges,
      section: hunk.section,
      collapsed: !open,
    });
    if (!open) continue;
    if (view === 'unified') {
      for (const entry of hunk.lines) {
        const right = anchorOf(model.path, 'right', entry);
        const left = anchorOf(model.path, 'left', entry);
        const key = `u:${entry.key}`;
        rows.push({ type: 'unified', key, entry, anchor: right ?? left });
        after(key, right, left);
      }
    } else {
      pairHunkLines(hunk.lines).forEach(([leftEntry, rightEntry], pairIndex) => {
        const key = `s:${hunk.index}:${pairIndex}`;
        const leftAnchor = anchorOf(model.path, 'left', leftEntry);
        const rightAnchor = anchorOf(model.path, 'right', rightEntry);
        rows.push({
          type: 'split',
          key,
          left: leftEntry,
          right: rightEntry,
          leftAnchor,
          rightAnchor,
        });
        after(key, rightAnchor, leftAnchor);
      });
    }
    if (gaps && hunk.gapAfter !== 0) {
      rows.push({
        type: 'expander',
        key: `expand-down:${hunk.index}`,
        hunkIndex: hunk.index,
        direction: 'down',
        hidden: hunk.gapAfter,
      });
    }
  }
  return rows;
}
