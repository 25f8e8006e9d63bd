import type { DeploymentLogLine } from '../../../core/records';
import { LogLevel } from '../../../core/vocabulary';

export type LogMinimum = LogLevel;

/** The level choices of the log viewer, in the order the select shows them. */
export const LOG_MINIMUMS: readonly { value: LogMinimum; label: string }[] = [
  { value: 'debug', label: 'All levels' },
  { value: 'info', label: 'Info and above' },
  { value: 'warn', label: 'Warnings and errors' },
  { value: 'error', label: 'Errors only' },
];

const RANKS: Readonly<Record<string, number>> = { debug: 0, info: 1, warn: 2, error: 3 };

/** A level the runner made up is ranked as info, so that it is neither lost nor alarming. */
export function levelRank(level: string): number {
  return RANKS[level] ?? RANKS.info!;
}

/** The level as the text form writes it: upper case, padded to five characters. */
export function levelText(level: string): string {
  return (LogLevel.label(level) ?? String(level).toUpperCase()).padEnd(5, ' ');
}

/** The lines at or above the minimum whose message holds the (trimmed) text, ignoring case. */
export function shownLogLines(
  lines: readonly DeploymentLogLine[],
  minimum: LogMinimum,
  filterText: string,
): DeploymentLogLine[] {
  const floor = levelRank(minimum);
  const needle = filterText.trim().toLowerCase();
  return lines.filter(
    (line) =>
      levelRank(line.level) >= floor &&
      (needle === '' || String(line.message).toLowerCase().includes(needle)),
  );
}

/** "{timestamp} {LEVEL} {message}" per line, joined by line feeds, with no final one. */
export function logText(lines: readonly DeploymentLogLine[]): string {
  return lines
    .map((line) => `${line.timestamp} ${levelText(line.level)} ${line.message}`)
    .join('\n');
}

export interface TextPart {
  readonly text: string;
  readonly match: boolean;
}

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/** The message cut around every occurrence of the (trimmed) needle, ignoring case. */
export function highlightParts(message: string, needle: string): TextPart[] {
  const wanted = needle.trim();
  if (wanted === '') return [{ text: message, match: false }];
  // Matching on the message itself keeps the cuts where they are, even where lower-casing
  // would change a text's length.
  const pattern = new RegExp(escapeRegExp(wanted), 'gi');
  const parts: TextPart[] = [];
  let from = 0;
  for (const found of message.matchAll(pattern)) {
    if (found.index > from) parts.push({ text: message.slice(from, found.index), match: false });
    parts.push({ text: found[0], match: true });
    from = found.index + found[0].length;
  }
  if (from < message.length) parts.push({ text: message.slice(from), match: false });
  return parts;
}

/** The streamed lines with one more, unless a line with its id is already there. */
export function withStreamedLine(
  streamed: readonly DeploymentLogLine[],
  line: DeploymentLogLine,
): readonly DeploymentLogLine[] {
  return streamed.some((known) => known.id === line.id) ? streamed : [...streamed, line];
}

const fetchedIdsOf = new WeakMap<readonly DeploymentLogLine[], ReadonlySet<string>>();

/** The ids of a fetched log, worked out once however many streamed lines are merged with it. */
function idsOf(fetched: readonly DeploymentLogLine[]): ReadonlySet<string> {
  let ids = fetchedIdsOf.get(fetched);
  if (!ids) {
    ids = new Set(fetched.map((line) => line.id));
    fetchedIdsOf.set(fetched, ids);
  }
  return ids;
}

/** Puts the line after every line not later than it; one without a readable time goes last. */
function insertInTimeOrder(lines: DeploymentLogLine[], line: DeploymentLogLine): void {
  const time = Date.parse(line.timestamp);
  let at = lines.length;
  while (at > 0 && Date.parse(lines[at - 1]!.timestamp) > time) at -= 1;
  lines.splice(at, 0, line);
}

/**
 * The fetched lines followed by the streamed ones that the fetch did not bring. A streamed line
 * older than what it follows (one the server sent late, around a reconnection) takes its place
 * by time, after the lines of the same time.
 */
export function mergeLogLines(
  fetched: readonly DeploymentLogLine[],
  streamed: readonly DeploymentLogLine[],
): readonly DeploymentLogLine[] {
  if (streamed.length === 0) return fetched;
  const fetchedIds = idsOf(fetched);
  const fresh = streamed.filter((line) => !fetchedIds.has(line.id));
  if (fresh.length === 0) return fetched;
  const merged = [...fetched];
  for (const line of fresh) insertInTimeOrder(merged, line);
  return merged;
}
