import * as CollapsiblePrimitive from '@radix-ui/react-collapsible';
import { ChevronDown } from 'lucide-react';
import type { ComponentProps, ReactNode } from 'react';
import { cx, focusRing } from './class-names';

export const Collapsible = CollapsiblePrimitive.Root;

export interface CollapsibleTriggerProps extends ComponentProps<
  typeof CollapsiblePrimitive.Trigger
> {
  /** The chevron turns a quarter to the left while closed. */
  chevron?: boolean;
  /** Controls at the right end of the row; using them does not toggle the section. */
  actions?: ReactNode;
}

/** A 32 px row that opens and closes its collapsible section. */
export function CollapsibleTrigger({
  chevron = true,
  actions,
  className,
  children,
  ...props
}: CollapsibleTriggerProps) {
  return (
    <div className={cx('flex h-8 items-center gap-1', className)}>
      <CollapsiblePrimitive.Trigger
        className={cx(
          'group/trigger flex h-full min-w-0 flex-1 items-center gap-1.5 rounded-sm text-left text-sm font-medium text-fg-2 hover:text-fg',
          focusRing,
        )}
        {...props}
      >
        {chevron && (
          <ChevronDown
            aria-hidden
            className="size-3.5 shrink-0 text-fg-muted transition-transform duration-(--duration-fast) group-data-[state=closed]/trigger:-rotate-90"
          />
        )}
        {/* The label fills the row, so that it can end with content at the right edge. */}
        <span className="min-w-0 flex-1 truncate">{children}</span>
      </CollapsiblePrimitive.Trigger>
      {actions && <div className="flex shrink-0 items-center gap-1">{actions}</div>}
    </div>
  );
}

export function CollapsibleContent({
  className,
  ...props
}: ComponentProps<typeof CollapsiblePrimitive.Content>) {
  return (
    <CollapsiblePrimitive.Content
      className={cx(
        'overflow-hidden data-[state=closed]:animate-collapsible-close data-[state=open]:animate-collapsible-open',
        className,
      )}
      {...props}
    />
  );
}
