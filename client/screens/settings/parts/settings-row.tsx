import type { ReactNode } from 'react';
import { useUiStore } from '../../../core/stores';
import { cx } from '../../../kit';

export interface SettingsRowProps {
  label: ReactNode;
  description?: ReactNode;
  /** Ids for the control to point at with aria-labelledby and aria-describedby. */
  labelId?: string;
  descriptionId?: string;
  /** The label is a label element for the control with this id. */
  htmlFor?: string;
  /** The control goes below the label instead of at its right. */
  stacked?: boolean;
  children: ReactNode;
}

/** A labelled setting with its control; rows divide themselves with a border. */
export function SettingsRow({
  label,
  description,
  labelId,
  descriptionId,
  htmlFor,
  stacked = false,
  children,
}: SettingsRowProps) {
  const comfortable = useUiStore((state) => state.density === 'comfortable');
  const Label = htmlFor ? 'label' : 'span';
  return (
    <div
      className={cx(
        'flex gap-4 border-b border-line-subtle px-4 last:border-b-0',
        comfortable ? 'py-[15px]' : 'py-2.5',
        stacked ? 'flex-col items-stretch gap-2' : 'items-center justify-between',
      )}
    >
      <div className="min-w-0">
        <Label id={labelId} htmlFor={htmlFor} className="block text-base font-medium text-fg">
          {label}
        </Label>
        {description && (
          <p id={descriptionId} className="mt-0.5 text-sm text-fg-3">
            {description}
          </p>
        )}
      </div>
      <div className={cx('flex shrink-0 items-center gap-2', stacked && 'w-full')}>{children}</div>
    </div>
  );
}
