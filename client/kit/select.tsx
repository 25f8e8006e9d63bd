import * as SelectPrimitive from '@radix-ui/react-select';
import { Check, ChevronDown, ChevronUp } from 'lucide-react';
import type { ComponentProps } from 'react';
import { cx, focusRing } from './class-names';
import { usePopupLayer } from './popup-layer';

export const Select = SelectPrimitive.Root;
export const SelectValue = SelectPrimitive.Value;
export const SelectGroup = SelectPrimitive.Group;

const triggerSizes = { sm: 'h-7 text-sm', md: 'h-8 text-base' };

export interface SelectTriggerProps extends ComponentProps<typeof SelectPrimitive.Trigger> {
  size?: keyof typeof triggerSizes;
  invalid?: boolean;
}

export function SelectTrigger({
  size = 'md',
  invalid = false,
  className,
  children,
  ...props
}: SelectTriggerProps) {
  return (
    <SelectPrimitive.Trigger
      aria-invalid={invalid || undefined}
      className={cx(
        'inline-flex items-center justify-between gap-2 rounded-md border border-line bg-input px-2.5 text-fg',
        'hover:border-line-strong data-[placeholder]:text-fg-muted aria-[invalid=true]:border-danger',
        'disabled:cursor-not-allowed disabled:opacity-50 [&>span]:truncate',
        focusRing,
        triggerSizes[size],
        className,
      )}
      {...props}
    >
      {children}
      <SelectPrimitive.Icon asChild>
        <ChevronDown aria-hidden className="size-3.5 shrink-0 text-fg-muted" />
      </SelectPrimitive.Icon>
    </SelectPrimitive.Trigger>
  );
}

const scrollButton = 'flex h-6 cursor-default items-center justify-center text-fg-muted';

export function SelectScrollUpButton({
  className,
  ...props
}: ComponentProps<typeof SelectPrimitive.ScrollUpButton>) {
  return (
    <SelectPrimitive.ScrollUpButton className={cx(scrollButton, className)} {...props}>
      <ChevronUp className="size-3.5" />
    </SelectPrimitive.ScrollUpButton>
  );
}

export function SelectScrollDownButton({
  className,
  ...props
}: ComponentProps<typeof SelectPrimitive.ScrollDownButton>) {
  return (
    <SelectPrimitive.ScrollDownButton className={cx(scrollButton, className)} {...props}>
      <ChevronDown className="size-3.5" />
    </SelectPrimitive.ScrollDownButton>
  );
}

export function SelectContent({
  position = 'popper',
  sideOffset = 6,
  className,
  children,
  ...props
}: ComponentProps<typeof SelectPrimitive.Content>) {
  const layer = usePopupLayer();
  return (
    <SelectPrimitive.Portal>
      <SelectPrimitive.Content
        position={position}
        sideOffset={sideOffset}
        className={cx(
          layer,
          'relative max-h-(--radix-select-content-available-height) overflow-hidden',
          'rounded-lg border border-line bg-elevated text-fg shadow-menu',
          'data-[state=open]:animate-scale-in data-[state=closed]:animate-fade-out',
          // Two min-width classes would race on stylesheet order: one rule per case.
          position === 'popper' ? 'w-full min-w-(--radix-select-trigger-width)' : 'min-w-[8rem]',
          className,
        )}
        {...props}
      >
        <SelectScrollUpButton />
        <SelectPrimitive.Viewport className="p-1">{children}</SelectPrimitive.Viewport>
        <SelectScrollDownButton />
      </SelectPrimitive.Content>
    </SelectPrimitive.Portal>
  );
}

export function SelectItem({
  className,
  children,
  ...props
}: ComponentProps<typeof SelectPrimitive.Item>) {
  return (
    <SelectPrimitive.Item
      className={cx(
        'relative flex h-7 cursor-default items-center rounded-sm pr-2 pl-7 text-base outline-none select-none',
        'data-[disabled]:pointer-events-none data-[disabled]:opacity-50 data-[highlighted]:bg-accent-subtle',
        className,
      )}
      {...props}
    >
      <span className="absolute left-2 flex size-3.5 items-center justify-center">
        <SelectPrimitive.ItemIndicator>
          <Check className="size-3.5" />
        </SelectPrimitive.ItemIndicator>
      </span>
      <SelectPrimitive.ItemText>{children}</SelectPrimitive.ItemText>
    </SelectPrimitive.Item>
  );
}

export function SelectLabel({ className, ...props }: ComponentProps<typeof SelectPrimitive.Label>) {
  return (
    <SelectPrimitive.Label
      className={cx(
        'px-2 pt-1.5 pb-1 text-2xs font-medium tracking-wide text-fg-muted uppercase',
        className,
      )}
      {...props}
    />
  );
}

export function SelectSeparator({
  className,
  ...props
}: ComponentProps<typeof SelectPrimitive.Separator>) {
  return (
    <SelectPrimitive.Separator
      className={cx('-mx-1 my-1 h-px bg-line-subtle', className)}
      {...props}
    />
  );
}
