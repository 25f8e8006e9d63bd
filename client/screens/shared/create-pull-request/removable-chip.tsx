import { X } from 'lucide-react';
import { cx, focusRing, Tag } from '../../../kit';

/** A chosen person or label as a tag with its own remove button. */
export function RemovableChip({
  label,
  color = 'gray',
  removeLabel,
  onRemove,
}: {
  label: string;
  color?: string;
  removeLabel: string;
  onRemove: () => void;
}) {
  return (
    <Tag color={color}>
      {label}
      <button
        type="button"
        aria-label={removeLabel}
        onClick={onRemove}
        className={cx(
          'ml-1 -mr-1 inline-flex rounded-full p-0.5 align-middle opacity-70 hover:opacity-100',
          focusRing,
        )}
      >
        <X aria-hidden className="size-2.5" />
      </button>
    </Tag>
  );
}
