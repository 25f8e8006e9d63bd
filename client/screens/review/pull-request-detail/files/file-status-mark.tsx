import type { FileChangeStatus, Tone } from '../../../../core/vocabulary';
import { FileChangeStatus as FileChange } from '../../../../core/vocabulary';
import { cx, toneClass } from '../../../../kit';

const STATUS_TONE: Readonly<Record<FileChangeStatus, Tone>> = {
  modified: 'warning',
  added: 'success',
  deleted: 'danger',
  renamed: 'info',
  copied: 'purple',
};

/** The one-letter status of a changed file in its colours. */
export function FileStatusMark({ status }: { status: FileChangeStatus }) {
  return (
    <span
      aria-hidden
      className={cx(
        'flex size-[18px] shrink-0 items-center justify-center rounded-sm font-mono text-[10px] font-semibold',
        toneClass(STATUS_TONE[status] ?? 'neutral'),
      )}
    >
      {FileChange.mark(status) ?? '?'}
    </span>
  );
}
