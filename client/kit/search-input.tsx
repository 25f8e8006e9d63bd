import { Search, X } from 'lucide-react';
import { useRef, useState, type ChangeEvent } from 'react';
import { cx } from './class-names';
import { IconButton } from './icon-button';
import { Input, type InputProps } from './input';
import { KbdGroup } from './kbd';
import { mergeRefs } from './merge-refs';

export interface SearchInputProps extends Omit<InputProps, 'leftIcon' | 'rightSlot' | 'type'> {
  /** Keys that focus the field, shown while it is empty. */
  shortcut?: readonly string[];
  /** A "Clear search" button while there is text. */
  clearable?: boolean;
  /** The text after every change, typed or cleared. */
  onValueChange?: (value: string) => void;
}

/** Sets the field's text the way typing does, so that every change listener hears of it. */
function setTextAsIfTyped(input: HTMLInputElement, text: string): void {
  // React ignores a value written through the element; the prototype's setter is what typing uses.
  const descriptor = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  descriptor?.set?.call(input, text);
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

/**
 * A search field. The class name styles the search region around it; the other attributes and
 * the ref go to the input element.
 */
export function SearchInput({
  placeholder = 'Search…',
  shortcut,
  clearable = true,
  onValueChange,
  onChange,
  value,
  defaultValue,
  ref,
  className,
  ...props
}: SearchInputProps) {
  const input = useRef<HTMLInputElement | null>(null);
  const [ownText, setOwnText] = useState(String(defaultValue ?? ''));
  const text = value === undefined ? ownText : String(value);

  function handleChange(event: ChangeEvent<HTMLInputElement>) {
    setOwnText(event.target.value);
    onChange?.(event);
    onValueChange?.(event.target.value);
  }

  function clear() {
    const field = input.current;
    if (!field) return;
    setTextAsIfTyped(field, '');
    field.focus();
  }

  const trailing =
    text !== '' ? (
      clearable && (
        <IconButton
          label="Clear search"
          icon={<X />}
          size="xs"
          rounded
          onClick={clear}
          // Keep the focus in the field while the pointer is pressed on the button.
          onMouseDown={(event) => event.preventDefault()}
        />
      )
    ) : shortcut && shortcut.length > 0 ? (
      <KbdGroup keys={shortcut} size="sm" aria-hidden />
    ) : undefined;

  return (
    <div role="search" className={cx('relative', className)}>
      <Input
        ref={mergeRefs(input, ref)}
        type="text"
        placeholder={placeholder}
        aria-label={props['aria-label'] ?? placeholder}
        leftIcon={<Search />}
        rightSlot={trailing || undefined}
        value={value}
        defaultValue={defaultValue}
        onChange={handleChange}
        className="w-full"
        {...props}
      />
    </div>
  );
}
