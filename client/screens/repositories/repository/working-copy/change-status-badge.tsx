import { GitChangeStatus } from '../../../../core/git';
import { cx } from '../../../../kit';

// Whole class names, so that the style build finds them.
const tileClass: Record<GitChangeStatus, string> = {
  modified: 'bg-warning-subtle text-warning',
  added: 'bg-success-subtle text-success',
  deleted: 'bg-danger-subtle text-danger',
  renamed: 'bg-info-subtle text-info',
  copied: 'bg-info-subtle text-info',
  typechange: 'bg-surface-2 text-fg-2',
  untracked: 'bg-surface-2 text-fg-muted',
  conflicted: 'bg-danger text-fg-inverse',
};

/** The status letter of a changed file on a small coloured tile. */
export function ChangeStatusBadge({ status }: { status: GitChangeStatus }) {
  const label = GitChangeStatus.label(status);
  return (
    <span
      role="img"
      aria-label={label}
      title={label}
      className={cx(
        'inline-flex size-[18px] shrink-0 items-center justify-center rounded-sm font-mono text-2xs font-semibold',
        tileClass[status],
      )}
    >
      {GitChangeStatus.letter(status)}
    </span>
  );
}
