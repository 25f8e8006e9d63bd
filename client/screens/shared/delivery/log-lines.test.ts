import { describe, expect, it } from 'vitest';
import type { DeploymentLogLine } from '@vantor/contract';
import { logLine } from '../../../test/deployment-fixtures';
import {
  highlightParts,
  logText,
  mergeLogLines,
  shownLogLines,
  withStreamedLines,
  type LogMinimum,
} from './log-lines';

const lines = [
  logLine({ id: 'd', level: 'debug', message: 'Cache key computed' }),
  logLine({ id: 'i', level: 'info', message: 'Pulling image registry/app' }),
  logLine({ id: 'w', level: 'warn', message: 'Slow ERR response from registry' }),
  logLine({ id: 'e', level: 'error', message: 'Health check failed: err 503' }),
];

describe('log lines', () => {
  it.each<[LogMinimum, string, string[]]>([
    ['debug', '', ['d', 'i', 'w', 'e']],
    ['info', '', ['i', 'w', 'e']],
    ['warn', '', ['w', 'e']],
    ['error', '', ['e']],
    ['debug', 'registry', ['i', 'w']],
    ['debug', '  ERR  ', ['w', 'e']],
    ['error', 'registry', []],
    ['debug', '   ', ['d', 'i', 'w', 'e']],
  ])('at %s with filter "%s" shows %j', (minimum, filter, ids) => {
    expect(shownLogLines(lines, minimum, filter).map((line) => line.id)).toEqual(ids);
  });

  it('ranks a level it does not know as info', () => {
    const odd = logLine({ id: 'odd', level: 'notice' as never });
    expect(shownLogLines([odd], 'info', '').map((line) => line.id)).toEqual(['odd']);
    expect(shownLogLines([odd], 'warn', '')).toEqual([]);
  });

  it('writes one padded line per log line, with no final line feed', () => {
    expect(
      logText([
        logLine({ timestamp: '2025-03-04T12:00:01Z', level: 'info', message: 'Starting' }),
        logLine({ timestamp: '2025-03-04T12:00:02Z', level: 'error', message: '  boom' }),
        logLine({ timestamp: '2025-03-04T12:00:03Z', level: 'warn', message: 'slow' }),
      ]),
    ).toBe(
      '2025-03-04T12:00:01Z INFO  Starting\n' +
        '2025-03-04T12:00:02Z ERROR   boom\n' +
        '2025-03-04T12:00:03Z WARN  slow',
    );
    expect(logText([])).toBe('');
  });

  it.each([
    ['Err and ERR alike', 'Err: ERR err', 'err', ['[Err]', ': ', '[ERR]', ' ', '[err]']],
    ['nothing without text', 'plain', '  ', ['plain']],
    ['at both ends', 'abcab', 'ab', ['[ab]', 'c', '[ab]']],
    ['characters a pattern would read', 'cost $1.00 (x*2)', '(x*2)', ['cost $1.00 ', '[(x*2)]']],
    ['no match', 'quiet', 'loud', ['quiet']],
  ])('highlights %s', (_, message, needle, expected) => {
    const shown = highlightParts(message, needle).map((part) =>
      part.match ? `[${part.text}]` : part.text,
    );
    expect(shown).toEqual(expected);
  });

  it('streams a line once and shows only the streamed lines the fetch lacks', () => {
    const first = logLine({ id: 'a' });
    const second = logLine({ id: 'b' });
    let streamed = withStreamedLines([], [first]);
    streamed = withStreamedLines(streamed, [second, second]);
    expect(streamed.map((line) => line.id)).toEqual(['a', 'b']);
    expect(withStreamedLines(streamed, [logLine({ id: 'a', message: 'again' })])).toBe(streamed);

    const fetched = [logLine({ id: 'x' }), first];
    expect(mergeLogLines(fetched, streamed).map((line) => line.id)).toEqual(['x', 'a', 'b']);
    expect(mergeLogLines(fetched, [first])).toBe(fetched);
  });

  // Each line is "id@second"; a second of "?" is a timestamp that does not read as a time.
  const at = (spec: string) => {
    const [id, second] = spec.split('@') as [string, string];
    const timestamp = second === '?' ? 'soon' : `2025-03-04T12:00:${second.padStart(2, '0')}Z`;
    return logLine({ id, timestamp });
  };
  it.each([
    ['a fetch that caught up with the stream', ['a@1', 'b@2', 'c@3'], ['b@2', 'c@3'], 'a b c'],
    ['streamed lines the fetch lacks, after it', ['a@1', 'b@2'], ['b@2', 'c@3', 'd@4'], 'a b c d'],
    ['a line streamed twice, once', ['a@1'], ['b@2', 'b@2', 'c@3'], 'a b c'],
    ['a line sent late, in its place by time', ['a@1', 'c@3'], ['d@4', 'b@2'], 'a b c d'],
    ['lines of the same second in the order they came', ['a@1', 'b@2'], ['c@2', 'd@1'], 'a d b c'],
    ['a line without a readable time where it came', ['a@1', 'b@2'], ['x@?', 'c@3'], 'a b x c'],
    ['streamed lines before the first fetch answers', [], ['a@1', 'b@2'], 'a b'],
    ['a refetch after a gap, filling it', ['a@1', 'b@2', 'c@3', 'd@4'], ['a@1', 'd@4'], 'a b c d'],
  ])('merges %s', (_, fetched, streamed, expected) => {
    const fetchedLines = fetched.map(at);
    // Line by line, as the stream brings them, merging after each: the same as all at once.
    let held: readonly DeploymentLogLine[] = [];
    let merged = mergeLogLines(fetchedLines, held);
    for (const line of streamed.map(at)) {
      held = withStreamedLines(held, [line]);
      merged = mergeLogLines(fetchedLines, held);
    }
    expect(merged.map((line) => line.id).join(' ')).toBe(expected);
    const atOnce = mergeLogLines(fetchedLines, withStreamedLines([], streamed.map(at)));
    expect(atOnce.map((line) => line.id).join(' ')).toBe(expected);
  });

  it('filters only the lines a growing log gained, and gives the log itself unfiltered', () => {
    const owner = {};
    const levels = ['debug', 'info', 'warn', 'error'] as const;
    let log: readonly DeploymentLogLine[] = [];
    for (let i = 0; i < 12; i += 1) {
      log = withStreamedLines(log, [logLine({ id: `l${i}`, level: levels[i % 4] })]);
      const shown = shownLogLines(log, 'warn', '', owner);
      expect(shown).toEqual(shownLogLines(log, 'warn', ''));
    }
    expect(shownLogLines(log, 'debug', '  ', owner)).toBe(log);
    // A log that is not an extension of the last one (a refetch) is filtered whole.
    const refetched = [logLine({ id: 'r', level: 'error' })];
    expect(shownLogLines(refetched, 'warn', '', owner).map((line) => line.id)).toEqual(['r']);
  });
});
