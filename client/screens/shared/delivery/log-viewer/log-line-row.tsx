import { formatTime } from '../../../../core/format';
import type { DeploymentLogLine } from '@vantor/contract';
import { LogLevel } from '../../../../core/vocabulary';
import { cx } from '../../../../kit';
import { highlightParts } from '../log-lines';

export const LOG_LINE_HEIGHT = 20;

const levelColours: Readonly<Record<string, string>> = {
  debug: 'text-fg-muted',
  info: 'text-info',
  warn: 'text-warning',
  error: 'text-danger',
};

const messageColours: Readonly<Record<string, string>> = {
  debug: 'text-fg-muted',
  warn: 'text-warning',
  error: 'text-danger',
};

/** One log line on one row, never wrapped: time, level and the message with its matches marked. */
export function LogLineRow({ line, needle }: { line: DeploymentLogLine; needle: string }) {
  const message = String(line.message ?? '');
  return (
    <div className="flex h-5 w-max min-w-full items-center px-3 font-mono text-xs leading-5 whitespace-pre hover:bg-surface-2">
      <span className="w-[58px] shrink-0 text-fg-muted tabular-nums">
        {formatTime(line.timestamp)}
      </span>
      <span
        className={cx('w-10 shrink-0 font-bold', levelColours[line.level] ?? levelColours.info)}
      >
        {LogLevel.label(line.level) ?? String(line.level).toUpperCase()}
      </span>
      <span className={messageColours[line.level] ?? 'text-fg'}>
        {highlightParts(message, needle).map((part, index) =>
          part.match ? (
            <mark key={index} className="rounded-xs bg-warning-subtle text-fg-strong">
              {part.text}
            </mark>
          ) : (
            part.text
          ),
        )}
      </span>
    </div>
  );
}
