const MISSING = '—';
const BYTE_UNITS = ['KB', 'MB', 'GB', 'TB'] as const;

const countFormat = new Intl.NumberFormat('en-US');
const compactFormat = new Intl.NumberFormat('en-US', {
  notation: 'compact',
  maximumFractionDigits: 1,
});

function isFiniteNumber(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value);
}

/** "59s", "2m 5s", "4m", "1h 05m"; "—" for a missing or non-finite duration. */
export function formatDuration(milliseconds: number | null | undefined): string {
  if (!isFiniteNumber(milliseconds)) return MISSING;
  const seconds = Math.max(0, Math.round(milliseconds / 1_000));
  if (seconds < 60) return `${seconds}s`;
  const hours = Math.floor(seconds / 3_600);
  const minutes = Math.floor((seconds % 3_600) / 60);
  const rest = seconds % 60;
  if (hours > 0) return `${hours}h ${String(minutes).padStart(2, '0')}m`;
  return rest === 0 ? `${minutes}m` : `${minutes}m ${rest}s`;
}

/** "1023 B", "1.5 KB", … up to TB; "—" for a missing or non-finite size. */
export function formatBytes(bytes: number | null | undefined, fractionDigits = 1): string {
  if (!isFiniteNumber(bytes)) return MISSING;
  if (Math.abs(bytes) < 1_024) return `${Math.round(bytes)} B`;
  let value = bytes / 1_024;
  let unit = 0;
  while (Math.abs(value) >= 1_024 && unit < BYTE_UNITS.length - 1) {
    value /= 1_024;
    unit += 1;
  }
  // toFixed throws outside 0–100, and more than a few digits is never wanted.
  const digits = isFiniteNumber(fractionDigits)
    ? Math.min(20, Math.max(0, Math.trunc(fractionDigits)))
    : 1;
  return `${value.toFixed(digits)} ${BYTE_UNITS[unit]}`;
}

/** "1,234"; "0" for a missing or non-finite count. */
export function formatCount(n: number | null | undefined): string {
  return isFiniteNumber(n) ? countFormat.format(n) : '0';
}

/** "999", "1k", "1.2k", "3m"; "0" for a missing or non-finite count. */
export function formatCompactCount(n: number | null | undefined): string {
  if (!isFiniteNumber(n)) return '0';
  if (Math.abs(n) < 1_000) return String(n);
  return compactFormat.format(n).toLowerCase();
}

/** The singular for exactly 1, else the plural (by default the singular with "s"). */
export function pluralWord(
  n: number | null | undefined,
  singular: string,
  plural = `${singular}s`,
): string {
  return n === 1 ? singular : plural;
}

/** "1 file", "3 files", "1,204 repositories". */
export function countLabel(
  n: number | null | undefined,
  singular: string,
  plural = `${singular}s`,
): string {
  return `${formatCount(n)} ${pluralWord(n, singular, plural)}`;
}
