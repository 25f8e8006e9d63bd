import { listItem, splitLines, type MarkdownBlock } from './markdown-blocks';

const FENCE = /^```/;
const HEADING = /^(#{1,3})\s+(.*)$/;
const RULE = /^(---|\*\*\*)\s*$/;
const QUOTE = /^> ?(.*)$/;

/**
 * The smaller dialect of the draft preview: three heading sizes, rules, one-line quotes, and
 * paragraphs whose lines run together.
 */
export function parseMarkdownPreview(source: string): MarkdownBlock[] {
  const lines = splitLines(source);
  const blocks: MarkdownBlock[] = [];
  // In an object, so that the checker follows its changes through `flush`.
  const pending: { paragraph: string[]; list: { ordered: boolean; items: string[] } | null } = {
    paragraph: [],
    list: null,
  };
  const flush = () => {
    if (pending.paragraph.length > 0) {
      blocks.push({ kind: 'paragraph', lines: [pending.paragraph.join(' ')] });
    }
    if (pending.list) blocks.push({ kind: 'list', ...pending.list });
    pending.paragraph = [];
    pending.list = null;
  };

  for (let index = 0; index < lines.length; index += 1) {
    const line = lines[index] ?? '';
    if (FENCE.test(line)) {
      flush();
      const body: string[] = [];
      index += 1;
      while (index < lines.length && !FENCE.test(lines[index] ?? '')) {
        body.push(lines[index] ?? '');
        index += 1;
      }
      blocks.push({ kind: 'code', language: null, text: body.join('\n') });
      continue;
    }
    if (line.trim() === '') {
      flush();
      continue;
    }
    const heading = HEADING.exec(line);
    const quote = QUOTE.exec(line);
    const item = listItem(line);
    if (heading) {
      flush();
      blocks.push({
        kind: 'heading',
        level: heading[1]?.length ?? 1,
        text: heading[2]?.trim() ?? '',
      });
    } else if (RULE.test(line)) {
      flush();
      blocks.push({ kind: 'rule' });
    } else if (quote) {
      flush();
      blocks.push({ kind: 'quote', lines: [quote[1] ?? ''] });
    } else if (item) {
      const { list } = pending;
      if (list?.ordered === item.ordered) list.items.push(item.text);
      else {
        flush();
        pending.list = { ordered: item.ordered, items: [item.text] };
      }
    } else {
      // A paragraph line ends the list before it, so that the order on screen is the order typed.
      if (pending.list) flush();
      pending.paragraph.push(line.trim());
    }
  }
  flush();
  return blocks;
}
