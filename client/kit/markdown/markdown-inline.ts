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

const BARE_ADDRESS = /^https?:\/\/[^\s<>()]+/i;
const LINK = /^\[([^\]]*)\]\(([^)]*)\)/;

type Match = { readonly node: InlineNode; readonly length: number };

/** The text between `open` at `start` and the next `close`, when there is something between. */
function enclosed(text: string, start: number, open: string, close: string): string | null {
  if (!text.startsWith(open, start)) return null;
  let end = text.indexOf(close, start + open.length);
  if (end <= start + open.length) return null;
  // In a run such as "***" the closing mark is the last of it, so "**a *b***" nests.
  while (text.startsWith(close, end + 1)) end += 1;
  return text.slice(start + open.length, end);
}

/** Emphasis hugs its text: "2 * 3 * 4" is arithmetic, not italics. */
function hugged(inner: string | null): string | null {
  return inner !== null && inner.trim() === inner ? inner : null;
}

function matchAt(text: string, at: number, options: InlineOptions): Match | null {
  const code = enclosed(text, at, '`', '`');
  if (code !== null) return { node: { kind: 'code', text: code }, length: code.length + 2 };

  const strong = hugged(enclosed(text, at, '**', '**'));
  if (strong !== null) {
    const children = parseInline(strong, options);
    return { node: { kind: 'strong', children }, length: strong.length + 4 };
  }

  const emphasis =
    hugged(enclosed(text, at, '*', '*')) ??
    (options.underscores ? hugged(enclosed(text, at, '_', '_')) : null);
  if (emphasis !== null) {
    const children = parseInline(emphasis, options);
    return { node: { kind: 'emphasis', children }, length: emphasis.length + 2 };
  }

  if (text[at] === '[') {
    const link = LINK.exec(text.slice(at));
    if (link) {
      const [whole, label = '', target = ''] = link;
      const children = parseInline(label, options);
      return { node: { kind: 'link', target: target.trim(), children }, length: whole.length };
    }
  }

  if (options.bareAddresses && (text[at] === 'h' || text[at] === 'H')) {
    const address = BARE_ADDRESS.exec(text.slice(at))?.[0];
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
  let plain = '';
  let at = 0;
  while (at < text.length) {
    const match = matchAt(text, at, options);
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
