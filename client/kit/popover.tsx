import * as PopoverPrimitive from '@radix-ui/react-popover';
import type { ComponentProps } from 'react';
import { cx } from './class-names';
import { usePopupLayer } from './popup-layer';

export const Popover = PopoverPrimitive.Root;
export const PopoverTrigger = PopoverPrimitive.Trigger;
export const PopoverAnchor = PopoverPrimitive.Anchor;
export const PopoverClose = PopoverPrimitive.Close;

export interface PopoverContentProps extends ComponentProps<typeof PopoverPrimitive.Content> {
  /** No padding, for content that brings its own, such as a list. */
  flush?: boolean;
}

export function PopoverContent({
  align = 'start',
  sideOffset = 6,
  flush = false,
  className,
  ...props
}: PopoverContentProps) {
  const layer = usePopupLayer();
  return (
    <PopoverPrimitive.Portal>
      <PopoverPrimitive.Content
        align={align}
        sideOffset={sideOffset}
        className={cx(
          layer,
          'w-72 rounded-lg border border-line bg-elevated text-fg shadow-popover outline-none',
          'data-[state=open]:animate-scale-in data-[state=closed]:animate-fade-out',
          !flush && 'p-3',
          className,
        )}
        {...props}
      />
    </PopoverPrimitive.Portal>
  );
}
