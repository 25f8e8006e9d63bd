import * as TabsPrimitive from '@radix-ui/react-tabs';
import { createContext, useContext, type ComponentProps, type ReactNode } from 'react';
import { cx, focusRing } from './class-names';

export const Tabs = TabsPrimitive.Root;

type TabsVariant = 'underline' | 'pill';
const VariantContext = createContext<TabsVariant>('underline');

const lists: Record<TabsVariant, string> = {
  underline: 'h-9 gap-4 border-b border-line-subtle',
  pill: 'gap-0.5 rounded-md bg-surface-2 p-0.5',
};

const triggers: Record<TabsVariant, string> = {
  underline:
    'relative h-full text-fg-3 hover:text-fg-2 data-[state=active]:text-fg-strong ' +
    'after:absolute after:inset-x-0 after:-bottom-px after:h-0.5 after:rounded-full data-[state=active]:after:bg-accent-bright',
  pill:
    'h-7 rounded-sm px-2.5 text-fg-3 hover:text-fg-2 ' +
    'data-[state=active]:bg-elevated data-[state=active]:text-fg-strong data-[state=active]:shadow-menu',
};

export interface TabsListProps extends ComponentProps<typeof TabsPrimitive.List> {
  variant?: TabsVariant;
}

export function TabsList({ variant = 'underline', className, ...props }: TabsListProps) {
  return (
    <VariantContext value={variant}>
      <TabsPrimitive.List
        className={cx('flex shrink-0 items-center', lists[variant], className)}
        {...props}
      />
    </VariantContext>
  );
}

export interface TabsTriggerProps extends ComponentProps<typeof TabsPrimitive.Trigger> {
  icon?: ReactNode;
  /** A count bubble after the text, accent while the tab is active. */
  count?: ReactNode;
  /** A trailing mark such as a status dot. */
  indicator?: ReactNode;
}

export function TabsTrigger({
  icon,
  count,
  indicator,
  className,
  children,
  ...props
}: TabsTriggerProps) {
  const variant = useContext(VariantContext);
  return (
    <TabsPrimitive.Trigger
      className={cx(
        'group inline-flex shrink-0 items-center gap-1.5 text-base font-medium whitespace-nowrap transition-colors duration-(--duration-instant)',
        'disabled:pointer-events-none disabled:opacity-50 [&_svg]:size-3.5',
        focusRing,
        triggers[variant],
        className,
      )}
      {...props}
    >
      {icon}
      {children}
      {count !== undefined && count !== null && (
        <span
          className={cx(
            'min-w-[18px] rounded-full bg-surface-2 px-1.5 text-center text-2xs leading-[16px] text-fg-3 tabular-nums',
            'group-data-[state=active]:bg-accent-subtle group-data-[state=active]:text-accent-text',
          )}
        >
          {count}
        </span>
      )}
      {indicator}
    </TabsPrimitive.Trigger>
  );
}

export function TabsContent({ className, ...props }: ComponentProps<typeof TabsPrimitive.Content>) {
  return (
    <TabsPrimitive.Content
      className={cx(
        'outline-none focus-visible:ring-2 focus-visible:ring-accent focus-visible:ring-inset data-[state=active]:animate-fade-in',
        className,
      )}
      {...props}
    />
  );
}
