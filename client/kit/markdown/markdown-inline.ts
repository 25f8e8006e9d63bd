/** A run of inline Markdown; text is only ever shown as text. */
export type InlineNode =
  | { readonly kind: 'text'; readonly text: string }
  | { readonly kind: 'code'; readonly text: string }
  | { readonly kind: 'strong'; readonly children: readonly InlineNode[] }
  | { readonly kind: 'emphasis'; readonly children: readonly InlineNode[] }
  | {
      readonly kind: 'link';
      /** The address as written; whether it may be followed is the renderer's decision. */
      readonly target: string;
      readonly children: readonly InlineNode[];
    };

export interface InlineOptions {
  /** Bare http and https addresses become links showing themselves. */
  readonly bareAddresses: boolean;
  /** Text between single underscores is italic too. */
  readonly underscores?: boolean;
}

const BARE_ADDRESS = /https?:\/\/[^\s<>()]+/iy;

type Match = { readonly node: InlineNode; readonly length: number };

/**
 * Where each mark next occurs from a position that only moves forward: one scan of the text per
 * mark, so a long run of unclosed marks costs no more than the text's length.
 */
class NextMark {
  private readonly found = new Map<string, { readonly from: number; readonly at: number }>();

  constructor(private readonly text: string) {}

  indexOf(mark: string, from: number): number {
    const last = this.found.get(mark);
    if (last && last.from <= from && (last.at === -1 || last.at >= from)) return last.at;
    const at = this.text.indexOf(mark, from);
    this.found.set(mark, { from, at });
    return at;
  }
}

/** The text between `open` at `start` and the next `close`, when there is something between. */
function enclosed(
  text: string,
  marks: NextMark,
  start: number,
  open: string,
  close: string,
): string | null {
  if (!text.startsWith(open, start)) return null;
  let end = marks.indexOf(close, start + open.length);
  if (end <= start + open.length) return null;
  // In a run such as "***" the closing mark is the last of it, so "**a *b***" nests.
  while (text.startsWith(close, end + 1)) end += 1;
  return text.slice(start + open.length, end);
}

/** Emphasis hugs its text: "2 * 3 * 4" is arithmetic, not italics. */
function hugged(inner: string | null): string | null {
  return inner !== null && inner.trim() === inner ? inner : null;
}

/** "[label](target)" at `at`: the label holds no "]", the target no ")". */
function linkAt(text: string, marks: NextMark, at: number, options: InlineOptions): Match | null {
  const close = marks.indexOf(']', at + 1);
  if (close === -1 || text[close + 1] !== '(') return null;
  const end = marks.indexOf(')', close + 2);
  if (end === -1) return null;
  const children = parseInline(text.slice(at + 1, close), options);
  const target = text.slice(close + 2, end).trim();
  return { node: { kind: 'link', target, children }, length: end + 1 - at };
}

function matchAt(text: string, marks: NextMark, at: number, options: InlineOptions): Match | null {
  const code = enclosed(text, marks, at, '`', '`');
  if (code !== null) return { node: { kind: 'code', text: code }, length: code.length + 2 };

  const strong = hugged(enclosed(text, marks, at, '**', '**'));
  if (strong !== null) {
    const children = parseInline(strong, options);
    return { node: { kind: 'strong', children }, length: strong.length + 4 };
  }

  const emphasis =
    hugged(enclosed(text, marks, at, '*', '*')) ??
    (options.underscores ? hugged(enclosed(text, marks, at, '_', '_')) : null);
  if (emphasis !== null) {
    const children = parseInline(emphasis, options);
    return { node: { kind: 'emphasis', children }, length: emphasis.length + 2 };
  }

  if (text[at] === '[') {
    const link = linkAt(text, marks, at, options);
    if (link) return link;
  }

  if (options.bareAddresses && (text[at] === 'h' || text[at] === 'H')) {
    BARE_ADDRESS.lastIndex = at;
    const address = BARE_ADDRESS.exec(text)?.[0];
    if (address) {
      const children = [{ kind: 'text', text: address } as const];
      return { node: { kind: 'link', target: address, children }, length: address.length };
    }
  }
  return null;
}

/** Inline marks, searched left to right: code, bold, italic, links and, if asked, bare addresses. */
export function parseInline(text: string, options: InlineOptions): InlineNode[] {
  const nodes: InlineNode[] = [];
  const marks = new NextMark(text);
  let plain = '';
  let at = 0;
  while (at < text.length) {
    const match = matchAt(text, marks, at, options);
    if (match === null) {
      plain += text[at];
      at += 1;
      continue;
    }
    if (plain !== '') nodes.push({ kind: 'text', text: plain });
    plain = '';
    nodes.push(match.node);
    at += match.length;
  }
  if (plain !== '') nodes.push({ kind: 'text', text: plain });
  return nodes;
}

const FOLLOWABLE = /^(https?:\/\/|mailto:)\S+$/i;

/** Only web and mail addresses are followed; anything else (scripts, data, files) stays text. */
export function isFollowableTarget(target: string): boolean {
  return FOLLOWABLE.test(target);
}
