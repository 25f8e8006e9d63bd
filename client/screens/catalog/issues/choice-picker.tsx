import { Check } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { cx, Input, Popover, PopoverContent, PopoverTrigger } from '../../../kit';
import { matchesPickerText, toggleChoice } from './issue-filters';

export interface ChoicePickerProps<T extends { readonly id: string }> {
  /** The trigger's accessible name. */
  label: string;
  choices: readonly T[];
  chosen: readonly T[];
  /** The whole new selection after each click. */
  onChange: (chosen: T[]) => void;
  /** What the trigger shows for the selection. */
  summary: ReactNode;
  filterLabel: string;
  noMatch: string;
  /** The texts the filter field searches. */
  searchTexts: (item: T) => readonly string[];
  renderItem: (item: T) => ReactNode;
  disabled?: boolean;
}

/** A trigger that opens a filterable list of check items; each click is one change. */
export function ChoicePicker<T extends { readonly id: string }>({
  label,
  choices,
  chosen,
  onChange,
  summary,
  filterLabel,
  noMatch,
  searchTexts,
  renderItem,
  disabled = false,
}: ChoicePickerProps<T>) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState('');
  const shown = choices.filter((item) => matchesPickerText(text, ...searchTexts(item)));
  return (
    <Popover
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (!next) setText('');
      }}
    >
      <PopoverTrigger asChild disabled={disabled}>
        <button
          type="button"
          aria-label={label}
          className={cx(
            'flex h-8 w-full min-w-0 items-center gap-1.5 rounded-md border border-line bg-surface px-2 text-left text-sm',
            'hover:border-line-strong focus-visible:outline-2 focus-visible:outline-offset-1 focus-visible:outline-accent',
            'disabled:cursor-not-allowed disabled:opacity-60',
          )}
        >
          {summary}
        </button>
      </PopoverTrigger>
      <PopoverContent flush className="w-64">
        <div className="border-b border-line-subtle p-2">
          <Input
            size="sm"
            autoFocus
            aria-label={filterLabel}
            placeholder={filterLabel}
            value={text}
            onChange={(event) => setText(event.target.value)}
          />
        </div>
        <ul
          role="listbox"
          aria-label={label}
          aria-multiselectable="true"
          className="max-h-64 overflow-y-auto p-1"
        >
          {shown.length === 0 ? (
            <li className="px-2 py-3 text-center text-sm text-fg-muted">{noMatch}</li>
          ) : (
            shown.map((item) => {
              const selected = chosen.some((entry) => entry.id === item.id);
              return (
                <li key={item.id} role="presentation">
                  <button
                    type="button"
                    role="option"
                    aria-selected={selected}
                    onClick={() => onChange(toggleChoice(chosen, item))}
                    className="flex w-full min-w-0 items-center gap-2 rounded-md px-2 py-1.5 text-left text-sm hover:bg-surface-2 focus-visible:bg-surface-2 focus-visible:outline-none"
                  >
                    <span
                      aria-hidden="true"
                      className={cx(
                        'grid size-4 shrink-0 place-items-center rounded-sm border',
                        selected ? 'border-accent bg-accent text-on-accent' : 'border-line-strong',
                      )}
                    >
                      {selected && <Check className="size-3" />}
                    </span>
                    {renderItem(item)}
                  </button>
                </li>
              );
            })
          )}
        </ul>
      </PopoverContent>
    </Popover>
  );
}
