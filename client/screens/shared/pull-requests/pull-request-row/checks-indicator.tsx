import { CircleCheck, CircleX, Timer } from 'lucide-react';
import type { ChecksSummary } from '@vantor/contract';
import { countLabel, formatCount } from '../../../../core/format';
import { cx, Tooltip } from '../../../../kit';

/** Failures, else running checks, else the passing count; nothing when there are no checks. */
export function ChecksIndicator({ checks }: { checks: ChecksSummary | null | undefined }) {
  if (!checks || !(checks.total > 0)) return null;
  const [Icon, text, tooltip, colour] =
    checks.failure > 0
      ? [
          CircleX,
          `${formatCount(checks.failure)}/${formatCount(checks.total)}`,
          `${countLabel(checks.failure, 'check')} failing of ${formatCount(checks.total)}`,
          'text-danger',
        ]
      : checks.pending > 0
        ? [
            Timer,
            `${formatCount(checks.pending)}/${formatCount(checks.total)}`,
            `${countLabel(checks.pending, 'check')} still running`,
            'text-warning',
          ]
        : [
            CircleCheck,
            formatCount(checks.success),
            `All ${countLabel(checks.total, 'check')} passing`,
            'text-success',
          ];
  return (
    <Tooltip content={tooltip}>
      <span
        aria-label={tooltip}
        role="img"
        className={cx('inline-flex items-center gap-1 text-sm tabular-nums', colour)}
      >
        <Icon aria-hidden className="size-3.5" />
        {text}
      </span>
    </Tooltip>
  );
}
