import { listItem, splitLines, type MarkdownBlock } from './markdown-blocks';

const FENCE = /^ *```([^\s`]+)? *$/;
const HEADING = /^(#{1,6})\s+(.*)$/;
const QUOTE = /^> ?(.*)$/;

type OpenBlock =
  | { kind: 'paragraph' | 'quote'; lines: string[] }
  | { kind: 'list'; ordered: boolean; items: string[] };

/** The blocks of a description, review or comment; one block is open at a time. */
export function parseMarkdown(source: string): MarkdownBlock[] {
  const lines = splitLines(source);
  const blocks: MarkdownBlock[] = [];
  // In an object, so that the checker follows its changes through `close`.
  const state: { open: OpenBlock | null } = { open: null };
  const close = () => {
    if (state.open) blocks.push(state.open);
    state.open = null;
  };

  for (let index = 0; index < lines.length; index += 1) {
    const line = lines[index] ?? '';
    const fence = FENCE.exec(line);
    if (fence) {
      close();
      const body: string[] = [];
      index += 1;
      while (index < lines.length && !FENCE.test(lines[index] ?? '')) {
        body.push(lines[index] ?? '');
        index += 1;
      }
      blocks.push({ kind: 'code', language: fence[1] ?? null, text: body.join('\n') });
      continue;
    }
    if (line.trim() === '') {
      close();
      continue;
    }
    const heading = HEADING.exec(line);
    if (heading) {
      close();
      blocks.push({
        kind: 'heading',
        level: heading[1]?.length ?? 1,
        text: heading[2]?.trim() ?? '',
      });
      continue;
    }
    const item = listItem(line);
    if (item) {
      const { open } = state;
      if (open?.kind === 'list' && open.ordered === item.ordered) open.items.push(item.text);
      else {
        close();
        state.open = { kind: 'list', ordered: item.ordered, items: [item.text] };
      }
      continue;
    }
    const quote = QUOTE.exec(line);
    const kind = quote ? 'quote' : 'paragraph';
    const text = quote ? (quote[1] ?? '') : line;
    const { open } = state;
    if (open?.kind === kind) open.lines.push(text);
    else {
      close();
      state.open = { kind, lines: [text] };
    }
  }
  close();
  return blocks;
}
