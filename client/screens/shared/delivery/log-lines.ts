import type { DeploymentLogLine } from '@vantor/contract';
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

type Log = readonly DeploymentLogLine[];

/** A log made by appending lines to another, with that other: what was worked out for it holds. */
const grownFrom = new WeakMap<Log, Log>();

/** `log` with `more` appended, remembered as grown from `log`. */
function appended(log: Log, more: Log): Log {
  if (more.length === 0) return log;
  const grown = log.concat(more);
  grownFrom.set(grown, log);
  return grown;
}

/** The lines that `log` has beyond `earlier`, when it was made by appending to it. */
function linesAfter(log: Log, earlier: Log): Log | null {
  if (log === earlier) return [];
  let from = grownFrom.get(log);
  while (from !== undefined && from !== earlier) from = grownFrom.get(from);
  return from === earlier ? log.slice(earlier.length) : null;
}

interface ShownLines {
  readonly log: Log;
  readonly floor: number;
  readonly needle: string;
  readonly shown: Log;
}

const lastShown = new WeakMap<object, ShownLines>();

/**
 * The lines at or above the minimum whose message holds the (trimmed) text, ignoring case.
 * With no narrowing it is the log itself. Given the same `owner` as before and a log grown from
 * the one seen then, only the new lines are looked at: a streaming log is not filtered whole
 * again for every line.
 */
export function shownLogLines(
  lines: Log,
  minimum: LogMinimum,
  filterText: string,
  owner?: object,
): Log {
  const floor = levelRank(minimum);
  const needle = filterText.trim().toLowerCase();
  if (floor === 0 && needle === '') return lines;
  const passes = (line: DeploymentLogLine) =>
    levelRank(line.level) >= floor &&
    (needle === '' || String(line.message).toLowerCase().includes(needle));
  const last = owner ? lastShown.get(owner) : undefined;
  const more =
    last && last.floor === floor && last.needle === needle ? linesAfter(lines, last.log) : null;
  const shown = last && more ? appended(last.shown, more.filter(passes)) : lines.filter(passes);
  if (owner) lastShown.set(owner, { log: lines, floor, needle, shown });
  return shown;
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

/** The streamed lines with the new ones appended, leaving out any line whose id is there already. */
export function withStreamedLines(streamed: Log, lines: Log): Log {
  const known = new Set(streamed.map((line) => line.id));
  const fresh = lines.filter((line) => {
    if (known.has(line.id)) return false;
    known.add(line.id);
    return true;
  });
  return appended(streamed, fresh);
}

const fetchedIdsOf = new WeakMap<Log, ReadonlySet<string>>();

/** The ids of a fetched log, worked out once however many streamed lines are merged with it. */
function idsOf(fetched: Log): ReadonlySet<string> {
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

/** Whether each line would be put after everything before it, as a full merge would. */
function inTimeOrder(after: DeploymentLogLine | undefined, lines: Log): boolean {
  let previous = after;
  for (const line of lines) {
    if (previous && Date.parse(previous.timestamp) > Date.parse(line.timestamp)) return false;
    previous = line;
  }
  return true;
}

interface MergedLog {
  readonly fetched: Log;
  readonly streamed: Log;
  readonly merged: Log;
}

const lastMerged = new WeakMap<Log, MergedLog>();

/**
 * The fetched lines followed by the streamed ones that the fetch did not bring. A streamed line
 * older than what it follows (one the server sent late, around a reconnection) takes its place
 * by time, after the lines of the same time. When the streamed lines have only grown since the
 * last merge with the same fetch, and the new ones come in time order, they are appended to
 * that merge instead of merging the whole log again.
 */
export function mergeLogLines(fetched: Log, streamed: Log): Log {
  if (streamed.length === 0) return fetched;
  const fetchedIds = idsOf(fetched);
  const last = lastMerged.get(fetched);
  const more = last ? linesAfter(streamed, last.streamed) : null;
  let merged: Log;
  if (last && more) {
    const fresh = more.filter((line) => !fetchedIds.has(line.id));
    merged = inTimeOrder(last.merged.at(-1), fresh)
      ? appended(last.merged, fresh)
      : fullMerge(fetched, streamed, fetchedIds);
  } else {
    merged = fullMerge(fetched, streamed, fetchedIds);
  }
  lastMerged.set(fetched, { fetched, streamed, merged });
  return merged;
}

function fullMerge(fetched: Log, streamed: Log, fetchedIds: ReadonlySet<string>): Log {
  const fresh = streamed.filter((line) => !fetchedIds.has(line.id));
  if (fresh.length === 0) return fetched;
  const merged = [...fetched];
  for (const line of fresh) insertInTimeOrder(merged, line);
  return merged;
}
