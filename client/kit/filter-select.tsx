import { ChevronDown } from 'lucide-react';
import { memo } from 'react';
import { Button } from './button';
import { cx } from './class-names';
import { ReasonTooltip } from './reason-tooltip';
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from './select';

/** The select entry that stands for "no filter". */
const ANY = '__any__';

export interface FilterChoice {
  readonly value: string;
  readonly label: string;
  /** Shown after the label, such as a count or the project of an environment. */
  readonly hint?: string;
}

export interface FilterSelectProps {
  id?: string;
  label: string;
  /** The first entry, meaning no filter; also what the field shows then. */
  allLabel: string;
  /** The width in pixels. */
  width: number;
  choices: readonly FilterChoice[];
  /** The chosen value, or null for no filter. */
  value: string | null;
  onChange: (value: string | null) => void;
  /** With nothing to choose, the field becomes a disabled button that says this. */
  emptyReason?: string;
}

function choiceText({ label, hint }: FilterChoice): string {
  return hint ? `${label} · ${hint}` : label;
}

/**
 * A filter over one field whose first entry means "all". A value from the address that the
 * choices no longer offer (or failed to load) is still shown as chosen. Memoised: a select
 * renders every one of its items, and filter bars render again each time their list fetches.
 */
export const FilterSelect = memo(function FilterSelect({
  id,
  label,
  allLabel,
  width,
  choices,
  value,
  onChange,
  emptyReason,
}: FilterSelectProps) {
  const shown =
    value === null || choices.some((choice) => choice.value === value)
      ? choices
      : [{ value, label: value }, ...choices];

  if (shown.length === 0 && emptyReason !== undefined) {
    return (
      <ReasonTooltip reason={emptyReason}>
        <Button
          id={id}
          size="sm"
          disabled
          aria-label={label}
          rightIcon={<ChevronDown className="size-3.5" />}
          style={{ width }}
          className="justify-between font-normal text-fg-muted"
        >
          {allLabel}
        </Button>
      </ReasonTooltip>
    );
  }

  return (
    <Select value={value ?? ANY} onValueChange={(next) => onChange(next === ANY ? null : next)}>
      <SelectTrigger
        id={id}
        size="sm"
        aria-label={label}
        style={{ width }}
        className={cx(value !== null && 'border-accent hover:border-accent')}
      >
        <SelectValue placeholder={allLabel} />
      </SelectTrigger>
      <SelectContent className="max-h-72">
        <SelectItem value={ANY}>{allLabel}</SelectItem>
        {shown.map((choice) => (
          <SelectItem key={choice.value} value={choice.value}>
            {choiceText(choice)}
          </SelectItem>
        ))}
      </SelectContent>
    </Select>
  );
});
