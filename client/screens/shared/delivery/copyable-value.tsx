import { CopyButton } from '../../../kit';

/** A value cut to its box, with a small button that copies the full value. */
export function CopyableValue({
  text,
  value,
  label,
}: {
  /** What is shown. */
  text: string;
  /** What is copied. */
  value: string;
  label: string;
}) {
  return (
    <span className="inline-flex min-w-0 items-center gap-1">
      <span className="truncate font-mono text-sm">{text}</span>
      <CopyButton value={value} label={label} size="xs" />
    </span>
  );
}
