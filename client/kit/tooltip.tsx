import * as TooltipPrimitive from '@radix-ui/react-tooltip';
import { createContext, useContext, type ComponentProps, type ReactNode } from 'react';
import { cx } from './class-names';
import { usePopupLayer } from './popup-layer';

const InsideProvider = createContext(false);

/** Shares the open delay among tooltips so that moving from one to the next shows it at once. */
export function TooltipProvider({
  delayDuration = 400,
  ...props
}: ComponentProps<typeof TooltipPrimitive.Provider>) {
  return (
    <InsideProvider value={true}>
      <TooltipPrimitive.Provider delayDuration={delayDuration} {...props} />
    </InsideProvider>
  );
}

export interface TooltipProps extends Omit<
  ComponentProps<typeof TooltipPrimitive.Content>,
  'content' | 'children'
> {
  /** Nothing is shown when the content is empty. */
  content: ReactNode;
  /** Keys shown muted after the content. */
  shortcut?: string;
  /** The anchor: one element that can take a ref, such as a button. */
  children: ReactNode;
  open?: boolean;
  defaultOpen?: boolean;
  onOpenChange?: (open: boolean) => void;
  delayDuration?: number;
}

/** A short hint beside its anchor on hover and keyboard focus. */
export function Tooltip({
  content,
  shortcut,
  children,
  side = 'bottom',
  align = 'center',
  sideOffset = 6,
  open,
  defaultOpen,
  onOpenChange,
  delayDuration,
  className,
  ...props
}: TooltipProps) {
  const insideProvider = useContext(InsideProvider);
  const layer = usePopupLayer();
  if (content === undefined || content === null || content === false || content === '') {
    return children;
  }
  const tooltip = (
    <TooltipPrimitive.Root
      open={open}
      defaultOpen={defaultOpen}
      onOpenChange={onOpenChange}
      delayDuration={delayDuration}
    >
      <TooltipPrimitive.Trigger asChild>{children}</TooltipPrimitive.Trigger>
      <TooltipPrimitive.Portal>
        <TooltipPrimitive.Content
          side={side}
          align={align}
          sideOffset={sideOffset}
          className={cx(
            layer,
            'max-w-[20rem] rounded-md border border-line bg-elevated px-2 py-1 text-xs text-fg shadow-popover',
            'data-[state=closed]:animate-fade-out data-[state=delayed-open]:animate-fade-in data-[state=instant-open]:animate-fade-in',
            className,
          )}
          {...props}
        >
          {content}
          {shortcut && <span className="ml-2 text-fg-muted">{shortcut}</span>}
          <TooltipPrimitive.Arrow className="fill-elevated" width={10} height={5} />
        </TooltipPrimitive.Content>
      </TooltipPrimitive.Portal>
    </TooltipPrimitive.Root>
  );
  // A tooltip outside the shell's provider still works, with its own delay.
  return insideProvider ? (
    tooltip
  ) : (
    <TooltipPrimitive.Provider>{tooltip}</TooltipPrimitive.Provider>
  );
}
