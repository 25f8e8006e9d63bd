import { memo } from 'react';
import {
  cx,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../shell/components';

export interface Choice {
  readonly value: string;
  readonly label: string;
}

export interface ChoiceSelectProps {
  label: string;
  /** The text of "all", the first item. */
  allLabel: string;
  /** Width in pixels. */
  width: number;
  choices: readonly Choice[];
  /** A choice's value or "all". */
  value: string;
  onChange: (value: string) => void;
}

/**
 * A filter select whose first item means "all". A value from the address that the choices do
 * not hold (they failed to load, or no longer offer it) is still shown as chosen. Memoised: a
 * select renders every item, and the bar renders again whenever the list fetches.
 */
export const ChoiceSelect = memo(function ChoiceSelect({
  label,
  allLabel,
  width,
  choices,
  value,
  onChange,
}: ChoiceSelectProps) {
  const shown =
    value === 'all' || choices.some((choice) => choice.value === value)
      ? choices
      : [{ value, label: value }, ...choices];
  return (
    <Select value={value} onValueChange={onChange}>
      <SelectTrigger
        size="sm"
        aria-label={label}
        style={{ width }}
        className={cx(value !== 'all' && 'border-accent hover:border-accent')}
      >
        <SelectValue />
      </SelectTrigger>
      <SelectContent className="max-h-72">
        <SelectItem value="all">{allLabel}</SelectItem>
        {shown.map((choice) => (
          <SelectItem key={choice.value} value={choice.value}>
            {choice.label}
          </SelectItem>
        ))}
      </SelectContent>
    </Select>
  );
});
