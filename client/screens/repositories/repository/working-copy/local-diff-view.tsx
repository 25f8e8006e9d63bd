import { useCallback, useMemo, useState } from 'react';
import type { FileDiff, ReviewThread } from '@vantor/contract';
import { useUiStore } from '../../../../core/stores';
import type { LineRowContext } from '../../../shared/diff/diff-line-row';
import { buildDiffModel, type DiffLineEntry } from '../../../shared/diff/diff-model';
import { buildDiffRows } from '../../../shared/diff/diff-rows';
import { DiffRowsView } from '../../../shared/diff/diff-rows-view';
import type { CellMatch } from '../../../shared/diff/find-matches';
import { languageOfFile, useDiffTokenizer, type LineTokens } from '../../../shared/syntax';

const NO_TOKENS: LineTokens = [];
const NO_THREADS: ReadonlyMap<string, readonly ReviewThread[]> = new Map();
const NO_MATCHES: ReadonlyMap<string, CellMatch[]> = new Map();

function Note({ children }: { children: string }) {
  return (
    <div className="flex min-h-0 flex-1 items-center justify-center p-6 text-center text-sm text-fg-3">
      {children}
    </div>
  );
}

/**
 * A diff read from the working copy, drawn with the rows of the pull request viewer. Mount it
 * afresh for each file: its folded hunks belong to the file shown.
 */
export function LocalDiffView({ diff }: { diff: FileDiff }) {
  const view = useUiStore((state) => state.diffView);
  const wrap = useUiStore((state) => state.wrapLines);
  const [collapsed, setCollapsed] = useState<ReadonlySet<number>>(() => new Set());
  const language = languageOfFile(diff.language, diff.path);
  const tokenizer = useDiffTokenizer(language);
  const model = useMemo(() => buildDiffModel(diff, language), [diff, language]);
  const tokens = useMemo(
    () => ({
      old: tokenizer.tokenize(model.oldText, language),
      next: tokenizer.tokenize(model.newText, language),
    }),
    [model, tokenizer, language],
  );
  const rows = useMemo(
    () =>
      buildDiffRows(model, {
        view,
        collapsed,
        threads: NO_THREADS,
        showResolved: false,
        composer: null,
        gaps: false,
      }),
    [model, view, collapsed],
  );
  const line = useMemo<LineRowContext>(
    () => ({
      wrap,
      tokensOf: (entry: DiffLineEntry) => {
        const useOld = entry.line.kind === 'removed' || entry.newIndex < 0;
        return (useOld ? tokens.old[entry.oldIndex] : tokens.next[entry.newIndex]) ?? NO_TOKENS;
      },
      matches: NO_MATCHES,
      currentMatch: -1,
      hasThreads: () => false,
    }),
    [wrap, tokens],
  );
  const toggleHunk = useCallback(
    (index: number) =>
      setCollapsed((previous) => {
        const next = new Set(previous);
        if (!next.delete(index)) next.add(index);
        return next;
      }),
    [],
  );

  if (diff.binary) {
    return (
      <Note>{`Binary file — ${diff.additions} bytes added, ${diff.deletions} removed. There is no textual diff to show.`}</Note>
    );
  }
  if (model.lineCount === 0) {
    return <Note>No textual changes in this file — only its mode or metadata changed.</Note>;
  }
  return (
    <div className="flex min-h-0 flex-1 flex-col bg-code">
      <DiffRowsView
        label={`Diff for ${diff.path}`}
        rows={rows}
        view={view}
        wrap={wrap}
        maxColumns={model.maxColumns}
        line={line}
        onToggleHunk={toggleHunk}
        overscan={24}
        centerIndex={-1}
        centerKey={null}
      />
      {diff.truncated && (
        <p className="shrink-0 border-t border-line-subtle px-3 py-1.5 text-sm text-fg-3">
          This diff was truncated because the file exceeds the size limit.
        </p>
      )}
    </div>
  );
}
