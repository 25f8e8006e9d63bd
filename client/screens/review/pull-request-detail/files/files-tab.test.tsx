import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FileDiff, PullRequestFile, ReviewThread } from '@vantor/contract';
import { authStore } from '../../../../core/session';
import { STORAGE_KEYS, uiStore } from '../../../../core/stores';
import { apiFailure, stubApi, type StubHandler } from '../../../../test/api-stub';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { changedFile, fileDiff, hunk, reviewThread } from '../../../../test/diff-fixtures';
import { pullRequest, user } from '../../../../test/pull-request-fixtures';
import { renderScreen } from '../../../../test/render-with-toasts';
import { FilesTab } from './files-tab';

const pr = pullRequest({ title: 'Retry payments' });
const base = `/pull-requests/${pr.id}`;
const ok = (body: unknown) => ({ status: 200, body });

// Plain-text paths keep the code-editor library's tokenizer out of these tests.
const retry = changedFile('src/retry.txt', { additions: 2, deletions: 1 });
const queue = changedFile('src/queue.txt', { status: 'added', additions: 3, deletions: 0 });
const readme = changedFile('README.txt', { status: 'deleted', additions: 0, deletions: 4 });
const FILES = [retry, queue, readme];

const retryDiff = fileDiff(
  [hunk(1, 1, [' limit = 3', '-retry once', '+retry twice', '+retry later', ' done'])],
  { path: retry.path, language: 'plaintext' },
);
const diffOf = (file: PullRequestFile, changes: Partial<FileDiff> = {}) =>
  fileDiff([hunk(1, 1, ['+line of ' + file.path])], {
    path: file.path,
    status: file.status,
    language: 'plaintext',
    ...changes,
  });

interface Setup {
  files?: PullRequestFile[];
  diffs?: Record<string, StubHandler>;
  threads?: ReviewThread[];
  routes?: Record<string, StubHandler>;
}

function renderTab({ files = FILES, diffs = {}, threads = [], routes = {} }: Setup = {}) {
  const seen = stubApi({
    [`GET ${base}/files`]: () => ok(files),
    [`GET ${base}/files/${retry.id}/diff`]: () => ok(retryDiff),
    [`GET ${base}/files/${queue.id}/diff`]: () => ok(diffOf(queue)),
    [`GET ${base}/files/${readme.id}/diff`]: () => ok(diffOf(readme)),
    [`GET ${base}/threads`]: () => ok(threads),
    ...diffs,
    ...routes,
  });
  const onViewDeployments = vi.fn();
  renderScreen(<FilesTab pullRequest={pr} onViewDeployments={onViewDeployments} />);
  return { seen, onViewDeployments };
}

const fileList = () => screen.getByRole('listbox', { name: 'Changed files' });
const diffRegion = (path: string) => screen.findByRole('region', { name: `Diff of ${path}` });
/** The drawn code lines with this text; colouring splits a line into pieces. */
const codeLines = (region: HTMLElement, text: string) =>
  within(region).queryAllByText(
    (_, element) => element?.tagName === 'CODE' && element.textContent === text,
  );
const toastTexts = () =>
  within(screen.getByRole('list', { name: 'Toasts' }))
    .queryAllByRole('listitem')
    .map((toast) => toast.textContent);

describe('FilesTab', () => {
  beforeEach(() => {
    installDomStandIns();
    // jsdom lays nothing out: give every scrolling list a viewport to fill.
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(600);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(800);
    authStore.setState({ user: user('mara', 'Mara Quill') });
    uiStore.setState({ diffView: 'split', wrapLines: false });
  });
  afterEach(() => {
    vi.restoreAllMocks();
    vi.unstubAllGlobals();
    localStorage.clear();
    authStore.setState({ user: null });
  });

  describe('the file list', () => {
    it('opens the first file and moves between files with the keyboard', async () => {
      const keys = userEvent.setup();
      renderTab();
      expect(await diffRegion(retry.path)).toBeInTheDocument();
      const list = fileList();
      expect(
        within(list).getByRole('option', { name: /retry\.txt/, selected: true }),
      ).toBeInTheDocument();
      expect(screen.getByText('3 changed files')).toBeInTheDocument();

      list.focus();
      await keys.keyboard('{ArrowDown}{Enter}');
      expect(await diffRegion(queue.path)).toBeInTheDocument();
      await keys.keyboard('{End}{Enter}');
      expect(await diffRegion(readme.path)).toBeInTheDocument();
      await keys.keyboard('kk ');
      expect(await diffRegion(retry.path)).toBeInTheDocument();
      const active = list.getAttribute('aria-activedescendant') ?? '';
      expect(document.getElementById(active)).toHaveAttribute('aria-selected', 'true');
    });

    it('filters by path and says when nothing matches', async () => {
      const keys = userEvent.setup();
      renderTab();
      const filter = await screen.findByRole('textbox', { name: 'Filter changed files' });
      await keys.type(filter, '  QUEUE ');
      expect(within(fileList()).getAllByRole('option')).toHaveLength(1);
      await keys.clear(filter);
      await keys.type(filter, 'nope');
      expect(screen.getByText('No matching files')).toBeInTheDocument();
      expect(screen.getByText('Nothing in this pull request matches “nope”.')).toBeInTheDocument();
    });

    it('shows folders in tree view that fold with the arrow keys', async () => {
      const keys = userEvent.setup();
      renderTab();
      await diffRegion(retry.path);
      await keys.click(screen.getByRole('button', { name: 'View and sort options' }));
      await keys.click(await screen.findByRole('menuitemradio', { name: 'Tree' }));
      const tree = await screen.findByRole('tree', { name: 'Changed files' });
      const folder = within(tree).getByRole('treeitem', { name: /src/, expanded: true });
      expect(within(tree).getAllByRole('treeitem')).toHaveLength(4);

      tree.focus();
      await keys.keyboard('{Home}{ArrowLeft}');
      expect(folder).toHaveAttribute('aria-expanded', 'false');
      expect(within(tree).getAllByRole('treeitem')).toHaveLength(2);
      await keys.keyboard('{ArrowRight}');
      expect(within(tree).getAllByRole('treeitem')).toHaveLength(4);
    });

    it('marks a file as viewed on this device without opening it', async () => {
      const keys = userEvent.setup();
      renderTab();
      await diffRegion(retry.path);
      await keys.click(screen.getByRole('button', { name: `Mark ${queue.path} as viewed` }));
      expect(screen.getByText('· 1 viewed')).toBeInTheDocument();
      expect(
        screen.getByRole('button', { name: `Mark ${queue.path} as not viewed` }),
      ).toHaveAttribute('aria-pressed', 'true');
      expect(JSON.parse(localStorage.getItem(STORAGE_KEYS.viewedFiles(pr.id)) ?? '')).toEqual([
        queue.id,
      ]);
      expect(screen.getByRole('region', { name: `Diff of ${retry.path}` })).toBeInTheDocument();
    });

    it('counts the unresolved conversations of each file', async () => {
      renderTab({
        threads: [
          reviewThread(retry.path, 'right', 2),
          reviewThread(retry.path, 'right', 3),
          reviewThread(retry.path, 'left', 2, { resolved: true }),
        ],
      });
      expect(await screen.findByTitle('2 unresolved comments')).toHaveTextContent('2');
    });

    it.each<[string, StubHandler, string]>([
      [
        'fails',
        () => apiFailure(500, 'INTERNAL_ERROR', 'Database unavailable'),
        'The changed files could not be loaded',
      ],
      ['is empty', () => ok([]), 'No files changed'],
    ])('says so when the list %s', async (_case, answer, text) => {
      renderTab({ routes: { [`GET ${base}/files`]: answer } });
      expect(await screen.findByText(text)).toBeInTheDocument();
    });

    it('asks for the list again on Retry', async () => {
      let fail = true;
      const keys = userEvent.setup();
      renderTab({
        routes: {
          [`GET ${base}/files`]: () =>
            fail ? apiFailure(503, 'UNAVAILABLE', 'Try later') : ok(FILES),
        },
      });
      await screen.findByText('The changed files could not be loaded');
      fail = false;
      await keys.click(screen.getByRole('button', { name: 'Retry' }));
      expect(await diffRegion(retry.path)).toBeInTheDocument();
    });
  });

  describe('the diff viewer', () => {
    it('switches between split and unified rows', async () => {
      const keys = userEvent.setup();
      renderTab();
      const region = await diffRegion(retry.path);
      // Split: "retry once" faces "retry twice"; "retry later" faces nothing.
      expect(codeLines(region, 'limit = 3')).toHaveLength(2);
      await keys.click(screen.getByRole('radio', { name: 'Unified' }));
      expect(uiStore.getState().diffView).toBe('unified');
      expect(codeLines(region, 'limit = 3')).toHaveLength(1);
    });

    it('finds text with Ctrl+F even while typing a comment', async () => {
      const keys = userEvent.setup();
      renderTab();
      const region = await diffRegion(retry.path);
      await keys.click(within(region).getAllByRole('button', { name: 'Comment on line 2' })[0]!);
      const comment = screen.getByRole('textbox', { name: `Comment on ${retry.path} line 2` });
      await waitFor(() => expect(comment).toHaveFocus());
      await keys.keyboard('{Control>}f{/Control}');
      const field = screen.getByRole('textbox', { name: 'Find in this file' });
      await waitFor(() => expect(field).toHaveFocus());
      await keys.keyboard('RETRY');
      // Split rows: the left and right halves are searched alike.
      expect(screen.getByText('1 / 3')).toBeInTheDocument();
      await keys.keyboard('{Enter}{Enter}{Enter}');
      expect(screen.getByText('1 / 3')).toBeInTheDocument();
      await keys.keyboard('{Shift>}{Enter}{/Shift}');
      expect(screen.getByText('3 / 3')).toBeInTheDocument();
      await keys.click(screen.getByRole('button', { name: 'Match case' }));
      expect(screen.getByText('No results')).toBeInTheDocument();
      await keys.click(field);
      await keys.keyboard('{Escape}');
      expect(screen.queryByRole('textbox', { name: 'Find in this file' })).not.toBeInTheDocument();
    });

    it('posts a line comment, says so and shows the new conversation', async () => {
      const keys = userEvent.setup();
      const threads: ReviewThread[] = [];
      const { seen } = renderTab({
        routes: {
          [`GET ${base}/threads`]: () => ok(threads),
          [`POST ${base}/threads`]: (request) => {
            const body = request.body as { line: number; side: 'left' | 'right'; body: string };
            const thread = reviewThread(retry.path, body.side, body.line);
            threads.push(thread);
            return { status: 201, body: thread };
          },
        },
      });
      const region = await diffRegion(retry.path);
      await keys.click(within(region).getAllByRole('button', { name: 'Comment on line 3' })[0]!);
      await keys.type(
        screen.getByRole('textbox', { name: `Comment on ${retry.path} line 3` }),
        '  Why twice?  ',
      );
      await keys.keyboard('{Control>}{Enter}{/Control}');
      await waitFor(() => expect(toastTexts()).toContain('Comment added on line 3'));
      expect(
        seen.filter((request) => request.method === 'POST').map((request) => request.body),
      ).toEqual([{ path: retry.path, line: 3, side: 'right', body: 'Why twice?' }]);
      expect(
        await screen.findByRole('region', { name: `Conversation on ${retry.path} line 3` }),
      ).toBeInTheDocument();
      expect(screen.queryByRole('textbox', { name: /^Comment on/ })).not.toBeInTheDocument();
    });

    it('keeps the comment when it cannot be posted', async () => {
      const keys = userEvent.setup();
      renderTab({
        routes: {
          [`POST ${base}/threads`]: () => apiFailure(403, 'FORBIDDEN', 'Reviews are closed'),
        },
      });
      const region = await diffRegion(retry.path);
      await keys.click(within(region).getAllByRole('button', { name: 'Comment on line 2' })[0]!);
      const field = screen.getByRole('textbox', { name: `Comment on ${retry.path} line 2` });
      await keys.type(field, 'Keep me');
      await keys.click(screen.getByRole('button', { name: 'Comment' }));
      await waitFor(() =>
        expect(toastTexts()).toContain('Could not post the comment — Reviews are closed'),
      );
      expect(field).toHaveValue('Keep me');
    });

    it('places threads under their line, the right side first', async () => {
      const saying = (body: string) => ({
        comments: [{ ...reviewThread(retry.path, 'left', 1).comments[0]!, body }],
      });
      renderTab({
        threads: [
          reviewThread(retry.path, 'left', 2, saying('On the old line')),
          reviewThread(retry.path, 'right', 2, saying('On the new line')),
          reviewThread('src/other.txt', 'right', 2, saying('On another file')),
        ],
      });
      const region = await diffRegion(retry.path);
      const conversations = await within(region).findAllByRole('region', {
        name: /^Conversation on/,
      });
      expect(conversations.map((item) => item.textContent)).toEqual([
        expect.stringContaining('On the new line'),
        expect.stringContaining('On the old line'),
      ]);
    });

    it.each<[string, Partial<FileDiff> | null, string, string | null]>([
      [
        'a binary file',
        { binary: true },
        'Binary file',
        'retry.txt is not a text file, so there is nothing to show line by line.',
      ],
      [
        'a rename without changes',
        { hunks: [], previous_path: 'src/old.txt' },
        'Renamed without changes',
        `Moved from src/old.txt to ${retry.path}; the contents are identical.`,
      ],
      ['a file without line changes', { hunks: [hunk(1, 1, [' same'])] }, 'No changes', null],
      [
        'a truncated patch',
        { truncated: true },
        'This patch was truncated by the server; the file continues beyond what is shown.',
        null,
      ],
      ['a failed request', null, 'This diff could not be loaded', 'Gateway down'],
    ])('shows %s', async (_case, changes, title, description) => {
      renderTab({
        diffs: {
          [`GET ${base}/files/${retry.id}/diff`]: () =>
            changes
              ? ok({ ...retryDiff, ...changes })
              : apiFailure(502, 'BAD_GATEWAY', 'Gateway down'),
        },
      });
      expect(await screen.findByText(title, {}, { timeout: 3000 })).toBeInTheDocument();
      if (description) expect(screen.getByText(description)).toBeInTheDocument();
    });

    it('shows a diff that only re-indents as whitespace once whitespace is ignored', async () => {
      const keys = userEvent.setup();
      renderTab({
        diffs: {
          [`GET ${base}/files/${retry.id}/diff`]: () =>
            ok({ ...retryDiff, hunks: [hunk(1, 1, ['-if (a) {', '+  if (a) {'])] }),
        },
      });
      await diffRegion(retry.path);
      await keys.click(screen.getByRole('button', { name: 'Ignore whitespace changes' }));
      expect(screen.getByText('Only whitespace changed')).toBeInTheDocument();
      await keys.click(screen.getByRole('button', { name: 'Show whitespace changes' }));
      expect(await diffRegion(retry.path)).toBeInTheDocument();
    });

    it('waits for "Load diff" before drawing a large diff', async () => {
      const keys = userEvent.setup();
      const big = Array.from({ length: 2001 }, (_, i) => `+line ${i}`);
      renderTab({
        diffs: {
          [`GET ${base}/files/${retry.id}/diff`]: () =>
            ok({ ...retryDiff, hunks: [hunk(0, 1, big)] }),
        },
      });
      expect(await screen.findByText('Large diff')).toBeInTheDocument();
      expect(
        screen.getByText('2001 lines changed in this file. Rendering it may take a moment.'),
      ).toBeInTheDocument();
      await keys.click(screen.getByRole('button', { name: 'Load diff' }));
      expect(await diffRegion(retry.path)).toBeInTheDocument();
    });

    it('folds and unfolds hunks', async () => {
      const keys = userEvent.setup();
      renderTab();
      const region = await diffRegion(retry.path);
      await keys.click(
        within(region).getByRole('button', { name: 'Collapse hunk @@ -1,3 +1,4 @@' }),
      );
      expect(codeLines(region, 'limit = 3')).toHaveLength(0);
      expect(screen.getByRole('button', { name: 'Expand every hunk' })).toBeEnabled();
      await keys.click(screen.getByRole('button', { name: 'Expand every hunk' }));
      expect(codeLines(region, 'limit = 3')).toHaveLength(2);
    });

    it('copies the file as a unified patch', async () => {
      const keys = userEvent.setup();
      const writeText = vi.fn().mockResolvedValue(undefined);
      vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
      renderTab();
      await diffRegion(retry.path);
      await keys.click(screen.getByRole('button', { name: 'Diff options' }));
      await keys.click(await screen.findByRole('menuitem', { name: 'Copy unified patch' }));
      await waitFor(() => expect(writeText).toHaveBeenCalledTimes(1));
      expect(writeText.mock.calls[0]?.[0]).toBe(
        [
          `diff --git a/${retry.path} b/${retry.path}`,
          `--- a/${retry.path}`,
          `+++ b/${retry.path}`,
          '@@ -1,3 +1,4 @@',
          ' limit = 3',
          '-retry once',
          '+retry twice',
          '+retry later',
          ' done',
          '',
        ].join('\n'),
      );
    });
  });
});
