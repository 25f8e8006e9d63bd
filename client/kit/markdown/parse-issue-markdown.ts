import { splitLines, type MarkdownBlock } from './markdown-blocks';

const FENCE = /^\s*```(.*)$/;
const RULE = /^(?:-{3,}|\*{3,}|_{3,})$/;
const HEADING = /^(#{1,6})\s+(\S.*)$/;
const QUOTE = /^\s*>/;
const NUMBERED = /^\d+[.)]\s+(\S.*)$/;
const BULLET = /^[-*+]\s+(\S.*)$/;

type ListKind = 'numbered' | 'bullet';

const isBlank = (line: string) => line.trim() === '';

function listLine(line: string): { kind: ListKind; text: string } | null {
  const trimmed = line.trim();
  const numbered = NUMBERED.exec(trimmed);
  if (numbered) return { kind: 'numbered', text: numbered[1] ?? '' };
  const bullet = BULLET.exec(trimmed);
  if (bullet) return { kind: 'bullet', text: bullet[1] ?? '' };
  return null;
}

/** A line that ends a paragraph: anything that starts a block of another kind. */
function startsBlock(line: string): boolean {
  return (
    isBlank(line) ||
    FENCE.test(line) ||
    QUOTE.test(line) ||
    HEADING.test(line) ||
    RULE.test(line.trim()) ||
    listLine(line) !== null
  );
}

/** The line of a quote without its leading space, its ">" and one whitespace after it. */
const quoteText = (line: string) => line.trimStart().slice(1).replace(/^\s/, '');

/**
 * The blocks of an issue's description or comment. Headings take three sizes; rules, lists
 * of either marker and quotes follow the text as written, line by line.
 */
export function parseIssueMarkdown(source: string): MarkdownBlock[] {
  const lines = splitLines(source);
  const blocks: MarkdownBlock[] = [];
  let index = 0;
  const at = (i: number) => lines[i] ?? '';

  while (index < lines.length) {
    const line = at(index);
    if (isBlank(line)) {
      index += 1;
      continue;
    }
    const fence = FENCE.exec(line);
    if (fence) {
      const body: string[] = [];
      index += 1;
      while (index < lines.length && !FENCE.test(at(index))) body.push(at(index++));
      index += 1;
      const language = (fence[1] ?? '').trim();
      blocks.push({ kind: 'code', language: language || null, text: body.join('\n') });
      continue;
    }
    if (RULE.test(line.trim())) {
      blocks.push({ kind: 'rule' });
      index += 1;
      continue;
    }
    const heading = HEADING.exec(line);
    if (heading) {
      const level = Math.min(heading[1]?.length ?? 1, 3);
      blocks.push({ kind: 'heading', level, text: heading[2] ?? '' });
      index += 1;
      continue;
    }
    if (QUOTE.test(line)) {
      const quoted: string[] = [];
      while (index < lines.length && QUOTE.test(at(index))) quoted.push(quoteText(at(index++)));
      blocks.push({ kind: 'quote', lines: quoted });
      continue;
    }
    const item = listLine(line);
    if (item) {
      const items: string[] = [];
      for (let next = listLine(at(index)); next?.kind === item.kind; next = listLine(at(index))) {
        items.push(next.text);
        index += 1;
      }
      blocks.push({ kind: 'list', ordered: item.kind === 'numbered', items });
      continue;
    }
    const paragraph = [line];
    index += 1;
    while (index < lines.length && !startsBlock(at(index))) paragraph.push(at(index++));
    blocks.push({ kind: 'paragraph', lines: paragraph });
  }
  return blocks;
}
