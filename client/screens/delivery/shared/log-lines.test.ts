import { describe, expect, it } from 'vitest';
import { logLine } from '../test/deployment-fixtures';
import {
  highlightParts,
  logText,
  mergeLogLines,
  shownLogLines,
  withStreamedLine,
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
    let streamed = withStreamedLine([], first);
    streamed = withStreamedLine(streamed, second);
    expect(withStreamedLine(streamed, logLine({ id: 'a', message: 'again' }))).toBe(streamed);

    const fetched = [logLine({ id: 'x' }), first];
    expect(mergeLogLines(fetched, streamed).map((line) => line.id)).toEqual(['x', 'a', 'b']);
    expect(mergeLogLines(fetched, [first])).toBe(fetched);
  });
});
