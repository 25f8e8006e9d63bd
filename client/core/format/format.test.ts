import { describe, expect, it } from 'vitest';
import {
  countLabel,
  firstLine,
  formatBytes,
  formatCompactCount,
  formatCount,
  formatDate,
  formatDateTime,
  formatDuration,
  formatRelativeTime,
  formatTime,
  parseTimestamp,
  pathBasename,
  pathDirname,
  pluralWord,
  shortSha,
} from '.';

const NOW = Date.UTC(2025, 2, 4, 12, 0, 0);
const SECOND = 1_000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

describe('formatRelativeTime', () => {
  it.each([
    [-44 * SECOND, 'just now'],
    [20 * SECOND, 'in a moment'],
    [-89 * SECOND, '1 minute ago'],
    [-90 * SECOND, '2 minutes ago'],
    [-(59 * MINUTE + 40 * SECOND), '60 minutes ago'],
    [-60 * MINUTE, '1 hour ago'],
    [3 * HOUR, 'in 3 hours'],
    [-(23 * HOUR + 40 * MINUTE), '24 hours ago'],
    [-30 * HOUR, '1 day ago'],
    [-36 * HOUR, '2 days ago'],
    [-6.6 * DAY, '7 days ago'],
    [-10 * DAY, '1 week ago'],
    [-29 * DAY, '4 weeks ago'],
    [-45 * DAY, '1 month ago'],
    [-364 * DAY, '12 months ago'],
    [-400 * DAY, '1 year ago'],
    [-800 * DAY, '2 years ago'],
    [5 * 365 * DAY, 'in 5 years'],
  ])('%i ms from now reads %j', (offset, expected) => {
    expect(formatRelativeTime(NOW + offset, NOW)).toBe(expected);
  });

  it('reads ISO text with an offset and dates alike', () => {
    expect(formatRelativeTime('2025-03-04T13:00:00+02:00', NOW)).toBe('1 hour ago');
    expect(formatRelativeTime(new Date(NOW - 2 * DAY), new Date(NOW))).toBe('2 days ago');
  });

  it.each([null, undefined, '', 'yesterday-ish', Number.NaN, new Date(Number.NaN)])(
    'shows "—" for %j',
    (value) => {
      expect(formatRelativeTime(value, NOW)).toBe('—');
    },
  );
});

describe('absolute times', () => {
  // Built in local time, as the functions show local time.
  const moment = new Date(2025, 2, 4, 14, 3, 9);
  const early = new Date(2025, 11, 31, 7, 5, 0);

  it.each([
    [formatDateTime, moment, 'Mar 4, 2025 14:03:09'],
    [formatDate, moment, 'Mar 4, 2025'],
    [formatTime, moment, '14:03:09'],
    [formatTime, early, '07:05:00'],
    [formatDateTime, early.toISOString(), 'Dec 31, 2025 07:05:00'],
  ])('%o of %s is %j', (format, value, expected) => {
    expect(format(value)).toBe(expected);
  });

  it.each([formatDateTime, formatDate, formatTime])('%o shows "—" for invalid input', (format) => {
    expect(format('not a date')).toBe('—');
    expect(format(null)).toBe('—');
  });

  it('parses timestamps, and nothing for missing or unparsable text', () => {
    expect(parseTimestamp('2025-03-04T14:03:09Z')?.getTime()).toBe(Date.UTC(2025, 2, 4, 14, 3, 9));
    expect(parseTimestamp('nope')).toBeUndefined();
    expect(parseTimestamp('   ')).toBeUndefined();
    expect(parseTimestamp(null)).toBeUndefined();
  });
});

describe('formatDuration', () => {
  it.each([
    [59_400, '59s'],
    [59_600, '1m'],
    [125_000, '2m 5s'],
    [240_000, '4m'],
    [3_900_000, '1h 05m'],
    [36_000_000, '10h 00m'],
    [0, '0s'],
    [-5_000, '0s'],
    [Number.NaN, '—'],
    [Number.POSITIVE_INFINITY, '—'],
    [null, '—'],
  ])('%s ms is %j', (ms, expected) => {
    expect(formatDuration(ms)).toBe(expected);
  });
});

describe('formatBytes', () => {
  it.each([
    [1_023, undefined, '1023 B'],
    [1_536, undefined, '1.5 KB'],
    [1_048_576, undefined, '1.0 MB'],
    [5 * 1_024 ** 5, undefined, '5120.0 TB'],
    [1_536, 0, '2 KB'],
    [1_536, 3, '1.500 KB'],
    [1_536, -1, '2 KB'],
    [1_536, 500, '1.50000000000000000000 KB'],
    [Number.NaN, undefined, '—'],
    [undefined, undefined, '—'],
  ])('%s bytes with %s digits is %j', (bytes, digits, expected) => {
    expect(formatBytes(bytes, digits)).toBe(expected);
  });
});

describe('counts', () => {
  it.each([
    [999, '999'],
    [1_000, '1k'],
    [1_234, '1.2k'],
    [3_000_000, '3m'],
    [-1_500, '-1.5k'],
    [0, '0'],
    [Number.NaN, '0'],
    [null, '0'],
  ])('formatCompactCount(%s) is %j', (n, expected) => {
    expect(formatCompactCount(n)).toBe(expected);
  });

  it.each([
    [1_234, '1,234'],
    [1_234_567, '1,234,567'],
    [Number.POSITIVE_INFINITY, '0'],
    [undefined, '0'],
  ])('formatCount(%s) is %j', (n, expected) => {
    expect(formatCount(n)).toBe(expected);
  });

  it.each([
    [1, 'repository', 'repositories', '1 repository'],
    [2, 'repository', 'repositories', '2 repositories'],
    [0, 'file', undefined, '0 files'],
    [1, 'file', undefined, '1 file'],
    [1_204, 'file', undefined, '1,204 files'],
    [null, 'file', undefined, '0 files'],
  ])('countLabel(%s, %s, %s) is %j', (n, singular, plural, expected) => {
    expect(countLabel(n, singular, plural)).toBe(expected);
  });

  it('gives the word alone by the same rule', () => {
    expect(pluralWord(1, 'check')).toBe('check');
    expect(pluralWord(3, 'child', 'children')).toBe('children');
  });
});

describe('text', () => {
  it.each([
    ['src/app/main.ts', 'main.ts', 'src/app'],
    ['README.md', 'README.md', ''],
    ['/root.txt', 'root.txt', ''],
    ['dir/', '', 'dir'],
    ['', '', ''],
  ])('%j has base name %j and directory %j', (path, base, dir) => {
    expect(pathBasename(path)).toBe(base);
    expect(pathDirname(path)).toBe(dir);
  });

  it.each([
    ['a1b2c3d4e5f6', undefined, 'a1b2c3d'],
    ['a1b2c3d4e5f6', 10, 'a1b2c3d4e5'],
    ['abc', undefined, 'abc'],
    [null, undefined, ''],
  ])('shortSha(%j, %s) is %j', (sha, length, expected) => {
    expect(shortSha(sha, length)).toBe(expected);
  });

  it.each([
    ['  Subject line  \nbody', 'Subject line'],
    ['one\r\ntwo', 'one'],
    ['', ''],
    [undefined, ''],
  ])('firstLine(%j) is %j', (text, expected) => {
    expect(firstLine(text)).toBe(expected);
  });
});
