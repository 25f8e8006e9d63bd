import { ChevronDown } from 'lucide-react';
import { memo } from 'react';
import {
  Button,
  cx,
  ReasonTooltip,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../shell/components';
import type { FacetOption } from './pull-request-facets';

/** The select entry that stands for "no filter". */
const ANY = '__any__';

export interface OptionFilterProps {
  id: string;
  label: string;
  placeholder: string;
  /** The width in pixels. */
  width: number;
  emptyTooltip: string;
  options: readonly FacetOption[];
  value: string | null;
  onChange: (value: string | null) => void;
}

function optionText({ label, hint }: FacetOption): string {
  return hint ? `${label} · ${hint}` : label;
}

/**
 * A filter over one facet; with nothing to choose it is a disabled button that says why.
 * Memoised: a select renders every one of its items, and the bar around it renders again each
 * time the list starts or ends a fetch.
 */
export const OptionFilter = memo(function OptionFilter({
  id,
  label,
  placeholder,
  width,
  emptyTooltip,
  options,
  value,
  onChange,
}: OptionFilterProps) {
  // A value from the address that the facets no longer offer still shows as chosen.
  const shown =
    value === null || options.some((option) => option.value === value)
      ? options
      : [{ value, label: value }, ...options];

  if (shown.length === 0) {
    return (
      <ReasonTooltip reason={emptyTooltip}>
        <Button
          id={id}
          size="sm"
          disabled
          aria-label={label}
          rightIcon={<ChevronDown className="size-3.5" />}
          style={{ width }}
          className="justify-between font-normal text-fg-muted"
        >
          {placeholder}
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
        <SelectValue placeholder={placeholder} />
      </SelectTrigger>
      <SelectContent className="max-h-72">
        <SelectItem value={ANY}>{placeholder}</SelectItem>
        {shown.map((option) => (
          <SelectItem key={option.value} value={option.value}>
            {optionText(option)}
          </SelectItem>
        ))}
      </SelectContent>
    </Select>
  );
});
