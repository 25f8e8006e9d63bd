import { Binary, FileCheck, FileDiff as FileDiffIcon, Space, TriangleAlert } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';
import { copyText } from '../../../../core/bridge';
import { pathBasename } from '../../../../core/format';
import type { PullRequestFile, ReviewThread, Uuid } from '@vantor/contract';
import { useShortcut } from '../../../../core/shortcuts';
import { uiStore, useUiStore } from '../../../../core/stores';
import { FileChangeStatus } from '../../../../core/vocabulary';
import { Button, ErrorState } from '../../../../kit';
import { languageOfFile, useDiffTokenizer, type LineTokens } from '../../../shared/syntax';
import { useThreads } from '../api/get-pull-request-parts';
import { useFileDiff } from './api/get-changed-files';
import { useCreateThread } from './api/use-create-thread';
import type { LineRowContext } from '../../../shared/diff/diff-line-row';
import {
  buildDiffModel,
  hasLineChanges,
  type DiffLineEntry,
} from '../../../shared/diff/diff-model';
import type { DiffOptions } from './diff-options-menu';
import {
  anchorKey,
  buildDiffRows,
  threadsByAnchor,
  type LineAnchor,
} from '../../../shared/diff/diff-rows';
import { DiffRowsView } from '../../../shared/diff/diff-rows-view';
import { DiffFrame, DiffPlaceholder, DiffSkeleton } from './diff-states';
import { DiffToolbar } from './diff-toolbar';
import { FindBar } from './find-bar';
import { findMatches, matchesByCell } from '../../../shared/diff/find-matches';
import { ignoreWhitespace } from '../../../shared/diff/ignore-whitespace';
import { InlineThread, type Draft } from './inline-thread';
import { LineComposer } from './line-composer';
import { unifiedPatch } from './unified-patch';
import { useFindState } from './use-find-state';

/** Diffs longer than this wait for "Load diff". */
const LARGE_DIFF_LINES = 2000;
const NO_THREADS: readonly ReviewThread[] = [];
const NO_TOKENS: LineTokens = [];

export interface FileDiffViewerProps {
  pullRequestId: Uuid;
  file: PullRequestFile;
  viewed: boolean;
  onViewedChange: (viewed: boolean) => void;
}

interface Composer {
  readonly anchor: LineAnchor;
  readonly draft: Draft;
}

/**
 * The diff of one changed file. Mount it afresh for each file: its options, folding, composer
 * and find bar belong to the file shown.
 */
export function FileDiffViewer({
  pullRequestId,
  file,
  viewed,
  onViewedChange,
}: FileDiffViewerProps) {
  const diffQuery = useFileDiff(pullRequestId, file.id);
  const threadsQuery = useThreads(pullRequestId);
  const createThread = useCreateThread(pullRequestId);
  const diffView = useUiStore((state) => state.diffView);
  const wrap = useUiStore((state) => state.wrapLines);

  const [noWhitespace, setNoWhitespace] = useState(false);
  const [showResolved, setShowResolved] = useState(true);
  const [collapsed, setCollapsed] = useState<ReadonlySet<number>>(() => new Set());
  const [released, setReleased] = useState(false);
  const [composer, setComposer] = useState<Composer | null>(null);
  const [replies, setReplies] = useState<ReadonlyMap<string, Draft>>(() => new Map());
  const find = useFindState();
  useShortcut('mod+f', find.show, { allowInInput: true });

  const diff = diffQuery.data;
  const language = languageOfFile(diff?.language ?? file.language, file.path);
  const tokenizer = useDiffTokenizer(language);

  const model = useMemo(() => {
    if (!diff) return null;
    return buildDiffModel(noWhitespace ? ignoreWhitespace(diff) : diff, language);
  }, [diff, noWhitespace, language]);
  const threads = useMemo(
    () => threadsByAnchor(threadsQuery.data ?? NO_THREADS, model?.path ?? file.path),
    [threadsQuery.data, model?.path, file.path],
  );
  const showRows =
    model !== null && hasLineChanges(model) && (released || model.lineCount <= LARGE_DIFF_LINES);
  const tokens = useMemo(() => {
    if (!showRows || !model) return null;
    return {
      old: tokenizer.tokenize(model.oldText, language),
      next: tokenizer.tokenize(model.newText, language),
    };
  }, [showRows, model, tokenizer, language]);
  const rows = useMemo(
    () =>
      showRows && model
        ? buildDiffRows(model, {
            view: diffView,
            collapsed,
            threads,
            showResolved,
            composer: composer?.anchor ?? null,
          })
        : [],
    [showRows, model, diffView, collapsed, threads, showResolved, composer?.anchor],
  );
  const matches = useMemo(
    () => (find.open ? findMatches(rows, find.text, find.matchCase) : []),
    [find.open, rows, find.text, find.matchCase],
  );
  const matchesInCells = useMemo(() => matchesByCell(matches), [matches]);
  const current = matches.length === 0 ? 0 : Math.min(find.current, matches.length - 1);
  const currentMatch = matches[current];

  const openComposer = useCallback(
    (anchor: LineAnchor) => setComposer({ anchor, draft: { text: '', focus: true } }),
    [],
  );
  const lineContext = useMemo<LineRowContext>(
    () => ({
      wrap,
      tokensOf: (entry: DiffLineEntry) => {
        if (!tokens) return NO_TOKENS;
        const useOld = entry.line.kind === 'removed' || entry.newIndex < 0;
        return (useOld ? tokens.old[entry.oldIndex] : tokens.next[entry.newIndex]) ?? NO_TOKENS;
      },
      matches: matchesInCells,
      currentMatch: currentMatch ? current : -1,
      hasThreads: (anchor) => threads.has(anchorKey(anchor.side, anchor.line)),
      openComposer,
    }),
    [wrap, tokens, matchesInCells, currentMatch, current, threads, openComposer],
  );

  const hunkCount = model?.hunks.length ?? 0;
  const collapseAll = () => setCollapsed(new Set(model?.hunks.map((hunk) => hunk.index)));
  const expandAll = () => setCollapsed(new Set());
  const toggleHunk = useCallback(
    (index: number) =>
      setCollapsed((previous) => {
        const next = new Set(previous);
        if (!next.delete(index)) next.add(index);
        return next;
      }),
    [],
  );
  const options: DiffOptions = {
    statusLabel: FileChangeStatus.label(file.status) ?? file.status,
    copyPatch: diff ? () => void copyText(unifiedPatch(diff)) : null,
    showResolved,
    onShowResolved: setShowResolved,
    wrap,
    onWrap: (value) => uiStore.getState().setWrapLines(value),
    ignoreWhitespace: noWhitespace,
    onIgnoreWhitespace: setNoWhitespace,
    viewed,
    onViewed: onViewedChange,
    hunkCount,
    anyCollapsed: collapsed.size > 0,
    onCollapseAll: collapseAll,
    onExpandAll: expandAll,
  };

  if (diffQuery.isPending) return <DiffSkeleton />;

  const path = diff?.path ?? file.path;
  const previousPath = diff?.previous_path ?? file.previous_path;
  const setReply = (threadId: string, draft: Draft | null) =>
    setReplies((previous) => {
      const next = new Map(previous);
      if (draft) next.set(threadId, draft);
      else next.delete(threadId);
      return next;
    });

  const body = () => {
    if (!diff || !model) {
      return (
        <div className="flex min-h-0 flex-1 items-center justify-center">
          <ErrorState
            title="This diff could not be loaded"
            error={diffQuery.error}
            onRetry={() => void diffQuery.refetch()}
          />
        </div>
      );
    }
    if (diff.binary || file.binary) {
      return (
        <DiffPlaceholder
          icon={<Binary />}
          title="Binary file"
          description={`${pathBasename(path)} is not a text file, so there is nothing to show line by line.`}
        />
      );
    }
    if (!hasLineChanges(model)) {
      if (previousPath && previousPath !== path) {
        return (
          <DiffPlaceholder
            icon={<FileCheck />}
            title="Renamed without changes"
            description={`Moved from ${previousPath} to ${path}; the contents are identical.`}
          />
        );
      }
      if (noWhitespace) {
        return (
          <DiffPlaceholder
            icon={<Space />}
            title="Only whitespace changed"
            description="Every difference in this file is whitespace. Turn off “Ignore whitespace” to see them."
            action={<Button onClick={() => setNoWhitespace(false)}>Show whitespace changes</Button>}
          />
        );
      }
      return (
        <DiffPlaceholder
          icon={<FileCheck />}
          title="No changes"
          description="This file carries no line changes in this pull request."
        />
      );
    }
    if (!showRows) {
      return (
        <DiffPlaceholder
          icon={<FileDiffIcon />}
          title="Large diff"
          description={`${model.lineCount} lines changed in this file. Rendering it may take a moment.`}
          action={
            <Button variant="primary" onClick={() => setReleased(true)}>
              Load diff
            </Button>
          }
        />
      );
    }
    return (
      <>
        {diff.truncated && (
          <p className="flex shrink-0 items-center gap-2 border-b border-line-subtle bg-warning-subtle px-3 py-1.5 text-sm text-fg-2">
            <TriangleAlert aria-hidden className="size-3.5 text-warning" />
            This patch was truncated by the server; the file continues beyond what is shown.
          </p>
        )}
        <DiffRowsView
          label={`Diff of ${path}`}
          overscan={16}
          rows={rows}
          view={diffView}
          wrap={wrap}
          maxColumns={model.maxColumns}
          line={lineContext}
          onToggleHunk={toggleHunk}
          centerIndex={currentMatch?.rowIndex ?? -1}
          centerKey={
            currentMatch
              ? `${current}|${currentMatch.rowKey}|${currentMatch.cell}|${currentMatch.start}`
              : null
          }
          renderThread={({ thread }) => (
            <InlineThread thread={thread} draft={replies.get(thread.id)} onDraft={setReply} />
          )}
          renderComposer={({ anchor }) =>
            composer && (
              <LineComposer
                anchor={anchor}
                draft={composer.draft}
                onDraft={(draft) => setComposer({ anchor: composer.anchor, draft })}
                onCancel={() => setComposer(null)}
                sending={createThread.isPending}
                onSubmit={(text) =>
                  createThread.mutate(
                    { anchor: composer.anchor, body: text },
                    { onSuccess: () => setComposer(null) },
                  )
                }
              />
            )
          }
        />
      </>
    );
  };

  return (
    <DiffFrame>
      <DiffToolbar
        path={path}
        previousPath={previousPath}
        findOpen={find.open}
        onToggleFind={find.open ? find.hide : find.show}
        options={options}
      />
      {find.open && (
        <FindBar
          fieldRef={find.field}
          text={find.text}
          onTextChange={find.setText}
          matchCase={find.matchCase}
          onMatchCase={find.setMatchCase}
          total={matches.length}
          current={current}
          onStep={(step) => find.step(step, matches.length)}
          onClose={find.close}
        />
      )}
      {body()}
    </DiffFrame>
  );
}
