import type { ComponentProps } from 'react';
import { formatDateTime, formatRelativeTime, parseTimestamp, type TimeValue } from '../core/format';
import { DEFAULT_TICK_MS, useNow } from '../core/hooks';
import { cx } from './class-names';

function toDate(value: TimeValue): Date | undefined {
  const date =
    typeof value === 'string' ? parseTimestamp(value) : value == null ? undefined : new Date(value);
  return date && !Number.isNaN(date.getTime()) ? date : undefined;
}

export interface RelativeTimeProps extends Omit<ComponentProps<'time'>, 'children'> {
  value: TimeValue;
  /** A word before the time, such as "updated". */
  prefix?: string;
  /** How often this time must at least refresh; shorter than the shared clock speeds it up. */
  tickMs?: number;
  /** Shown when there is no time. */
  fallback?: string;
}

/** "3 minutes ago" on the shared clock, with the exact time as hover title. */
export function RelativeTime({
  value,
  prefix,
  tickMs = DEFAULT_TICK_MS,
  fallback = '—',
  className,
  ...props
}: RelativeTimeProps) {
  const now = useNow(tickMs);
  const date = toDate(value);
  if (!date) {
    return <span className={cx('text-fg-muted tabular-nums', className)}>{fallback}</span>;
  }
  const relative = formatRelativeTime(date, now);
  return (
    <time
      dateTime={date.toISOString()}
      title={formatDateTime(date)}
      className={cx('tabular-nums', className)}
      {...props}
    >
      {prefix ? `${prefix} ${relative}` : relative}
    </time>
  );
}
