import * as Menu from '@radix-ui/react-dropdown-menu';
import { Check, ChevronRight, Dot } from 'lucide-react';
import type { ComponentProps, ReactNode } from 'react';
import { cx } from './class-names';
import { usePopupLayer } from './popup-layer';

export const DropdownMenu = Menu.Root;
export const DropdownTrigger = Menu.Trigger;
export const DropdownGroup = Menu.Group;
export const DropdownRadioGroup = Menu.RadioGroup;
export const DropdownSub = Menu.Sub;

const surface =
  'min-w-[10rem] overflow-hidden rounded-lg border border-line bg-elevated p-1 text-fg shadow-menu ' +
  'data-[state=open]:animate-scale-in data-[state=closed]:animate-fade-out';

export function DropdownContent({
  align = 'end',
  sideOffset = 6,
  className,
  ...props
}: ComponentProps<typeof Menu.Content>) {
  const layer = usePopupLayer();
  return (
    <Menu.Portal>
      <Menu.Content
        align={align}
        sideOffset={sideOffset}
        className={cx(layer, surface, className)}
        {...props}
      />
    </Menu.Portal>
  );
}

const itemBase =
  'relative flex h-7 cursor-default items-center gap-2 rounded-sm px-2 text-base outline-none select-none ' +
  'data-[disabled]:pointer-events-none data-[disabled]:opacity-50 data-[highlighted]:bg-accent-subtle ' +
  '[&_svg]:size-3.5 [&_svg]:shrink-0';

function Shortcut({ children }: { children: ReactNode }) {
  return <span className="ml-auto pl-4 text-xs text-fg-muted">{children}</span>;
}

export interface DropdownItemProps extends ComponentProps<typeof Menu.Item> {
  icon?: ReactNode;
  /** Keys shown small and muted at the end. */
  shortcut?: ReactNode;
  tone?: 'default' | 'danger';
  /** Leaves room on the left as if the item had an icon. */
  inset?: boolean;
}

export function DropdownItem({
  icon,
  shortcut,
  tone = 'default',
  inset = false,
  className,
  children,
  ...props
}: DropdownItemProps) {
  return (
    <Menu.Item
      className={cx(
        itemBase,
        tone === 'danger' ? 'text-danger data-[highlighted]:bg-danger-subtle' : 'text-fg',
        inset && 'pl-7',
        className,
      )}
      {...props}
    >
      {icon}
      <span className="min-w-0 flex-1 truncate">{children}</span>
      {shortcut && <Shortcut>{shortcut}</Shortcut>}
    </Menu.Item>
  );
}

function Indicator({ children }: { children: ReactNode }) {
  return (
    <span className="absolute left-2 flex size-3.5 items-center justify-center">
      <Menu.ItemIndicator>{children}</Menu.ItemIndicator>
    </span>
  );
}

export interface DropdownCheckboxItemProps extends ComponentProps<typeof Menu.CheckboxItem> {
  shortcut?: ReactNode;
}

export function DropdownCheckboxItem({
  shortcut,
  className,
  children,
  ...props
}: DropdownCheckboxItemProps) {
  return (
    <Menu.CheckboxItem className={cx(itemBase, 'pl-7 text-fg', className)} {...props}>
      <Indicator>
        <Check />
      </Indicator>
      <span className="min-w-0 flex-1 truncate">{children}</span>
      {shortcut && <Shortcut>{shortcut}</Shortcut>}
    </Menu.CheckboxItem>
  );
}

export function DropdownRadioItem({
  className,
  children,
  ...props
}: ComponentProps<typeof Menu.RadioItem>) {
  return (
    <Menu.RadioItem className={cx(itemBase, 'pl-7 text-fg', className)} {...props}>
      <Indicator>
        <Dot className="size-5!" />
      </Indicator>
      <span className="min-w-0 flex-1 truncate">{children}</span>
    </Menu.RadioItem>
  );
}

export function DropdownLabel({
  inset = false,
  className,
  ...props
}: ComponentProps<typeof Menu.Label> & { inset?: boolean }) {
  return (
    <Menu.Label
      className={cx(
        'px-2 pt-1.5 pb-1 text-2xs font-medium tracking-wide text-fg-muted uppercase',
        inset && 'pl-7',
        className,
      )}
      {...props}
    />
  );
}

export function DropdownSeparator({ className, ...props }: ComponentProps<typeof Menu.Separator>) {
  return <Menu.Separator className={cx('-mx-1 my-1 h-px bg-line-subtle', className)} {...props} />;
}

export function DropdownSubTrigger({
  icon,
  inset = false,
  className,
  children,
  ...props
}: ComponentProps<typeof Menu.SubTrigger> & { icon?: ReactNode; inset?: boolean }) {
  return (
    <Menu.SubTrigger
      className={cx(
        itemBase,
        'text-fg data-[state=open]:bg-accent-subtle',
        inset && 'pl-7',
        className,
      )}
      {...props}
    >
      {icon}
      <span className="min-w-0 flex-1 truncate">{children}</span>
      <ChevronRight className="ml-auto text-fg-muted" />
    </Menu.SubTrigger>
  );
}

export function DropdownSubContent({
  sideOffset = 6,
  className,
  ...props
}: ComponentProps<typeof Menu.SubContent>) {
  const layer = usePopupLayer();
  return (
    <Menu.Portal>
      <Menu.SubContent
        sideOffset={sideOffset}
        className={cx(layer, surface, className)}
        {...props}
      />
    </Menu.Portal>
  );
}
