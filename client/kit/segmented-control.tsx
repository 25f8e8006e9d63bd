import { useRef, useState, type ComponentProps, type KeyboardEvent, type ReactNode } from 'react';
import { cx, focusRing } from './class-names';

export interface SegmentedItem<V extends string> {
  value: V;
  label?: ReactNode;
  icon?: ReactNode;
  disabled?: boolean;
  /** The accessible name, needed when the item shows only an icon. */
  ariaLabel?: string;
}

const sizes = {
  sm: 'h-6 px-2 text-xs [&_svg]:size-3',
  md: 'h-7 px-2.5 text-sm [&_svg]:size-3.5',
};

export interface SegmentedControlProps<V extends string> extends Omit<
  ComponentProps<'div'>,
  'onChange' | 'defaultValue'
> {
  items: readonly SegmentedItem<V>[];
  value?: V;
  defaultValue?: V;
  onValueChange?: (value: V) => void;
  size?: keyof typeof sizes;
  /** Stretches over the full width, the items sharing it equally. */
  block?: boolean;
}

/** The item a control shows as selected: the chosen one if it exists, else the first usable one. */
export function selectedSegment<V extends string>(
  items: readonly SegmentedItem<V>[],
  value: V | undefined,
): V | undefined {
  if (items.some((item) => item.value === value)) return value;
  return (items.find((item) => !item.disabled) ?? items[0])?.value;
}

const nextIndexKeys: Record<string, 1 | -1> = {
  ArrowRight: 1,
  ArrowDown: 1,
  ArrowLeft: -1,
  ArrowUp: -1,
};

/** A row of mutually exclusive choices, one of which is always selected. */
export function SegmentedControl<V extends string>({
  items,
  value,
  defaultValue,
  onValueChange,
  size = 'md',
  block = false,
  className,
  ...props
}: SegmentedControlProps<V>) {
  const [ownValue, setOwnValue] = useState(defaultValue);
  const selected = selectedSegment(items, value ?? ownValue);
  const buttons = useRef<(HTMLButtonElement | null)[]>([]);

  function choose(next: V) {
    // Choosing the selected item again must not clear it: one item is always selected.
    if (next === selected) return;
    setOwnValue(next);
    onValueChange?.(next);
  }

  function onKeyDown(event: KeyboardEvent<HTMLDivElement>) {
    const enabled = items
      .map((item, index) => ({ item, index }))
      .filter(({ item }) => !item.disabled);
    if (enabled.length === 0) return;
    const at = enabled.findIndex(({ item }) => item.value === selected);
    let target: number | undefined;
    const step = nextIndexKeys[event.key];
    if (step !== undefined) target = (Math.max(at, 0) + step + enabled.length) % enabled.length;
    else if (event.key === 'Home') target = 0;
    else if (event.key === 'End') target = enabled.length - 1;
    const entry = target === undefined ? undefined : enabled[target];
    if (!entry) return;
    event.preventDefault();
    choose(entry.item.value);
    buttons.current[entry.index]?.focus();
  }

  return (
    <div
      role="radiogroup"
      onKeyDown={onKeyDown}
      className={cx(
        'items-center gap-0.5 rounded-md border border-line-subtle bg-surface-2 p-0.5',
        block ? 'flex w-full' : 'inline-flex',
        className,
      )}
      {...props}
    >
      {items.map((item, index) => {
        const isSelected = item.value === selected;
        return (
          <button
            key={item.value}
            ref={(element) => {
              buttons.current[index] = element;
            }}
            type="button"
            role="radio"
            aria-checked={isSelected}
            aria-label={item.ariaLabel}
            disabled={item.disabled}
            tabIndex={isSelected ? 0 : -1}
            onClick={() => choose(item.value)}
            className={cx(
              'inline-flex items-center justify-center gap-1.5 rounded-sm font-medium whitespace-nowrap transition-colors duration-(--duration-instant)',
              'disabled:pointer-events-none disabled:opacity-50',
              isSelected ? 'bg-accent text-on-accent' : 'text-fg-3 hover:bg-surface hover:text-fg',
              block && 'flex-1',
              focusRing,
              sizes[size],
            )}
          >
            {item.icon}
            {item.label}
          </button>
        );
      })}
    </div>
  );
}
