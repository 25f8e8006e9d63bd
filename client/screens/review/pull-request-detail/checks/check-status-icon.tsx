import { Ban, Check, Clock, SkipForward, X } from 'lucide-react';
import type { ReactNode } from 'react';
import { CheckStatus } from '../../../../core/vocabulary';
import { cx, Spinner } from '../../../../kit';

function glyph(status: string): ReactNode {
  switch (status) {
    case 'success':
      return <Check aria-hidden className="text-success" />;
    case 'failure':
      return <X aria-hidden className="text-danger" />;
    case 'in_progress':
      return <Spinner size="sm" className="text-info" label={null} />;
    case 'skipped':
      return <SkipForward aria-hidden className="text-fg-muted" />;
    case 'cancelled':
      return <Ban aria-hidden className="text-fg-muted" />;
    default:
      return <Clock aria-hidden className="text-fg-muted" />;
  }
}

/** A check's status as a mark that names it; `label` replaces the status label. */
export function CheckStatusIcon({
  status,
  label,
  className,
}: {
  status: string;
  label?: string;
  /** Sets the size, 14 px by default. */
  className?: string;
}) {
  return (
    <span
      role="img"
      aria-label={label ?? CheckStatus.label(status) ?? status}
      className={cx(
        'inline-flex size-3.5 shrink-0 items-center justify-center [&_svg]:size-full',
        className,
      )}
    >
      {glyph(status)}
    </span>
  );
}
