import { ChevronDown } from 'lucide-react';
import type { ReactNode } from 'react';
import { Button, type ButtonProps } from './button';
import { cx } from './class-names';
import { DropdownContent, DropdownMenu, DropdownTrigger } from './dropdown';

export interface SplitButtonProps extends Omit<ButtonProps, 'size' | 'block'> {
  size?: 'sm' | 'md';
  /** The dropdown items of the menu half. */
  menu: ReactNode;
  menuLabel?: string;
}

/**
 * A main action with a menu of related ones behind a chevron. The class name goes to the
 * outer group; the other attributes and the ref go to the main button.
 */
export function SplitButton({
  variant = 'primary',
  size = 'md',
  menu,
  menuLabel = 'More actions',
  disabled,
  loading,
  className,
  ...props
}: SplitButtonProps) {
  // On solid colours a faint white line separates the halves; elsewhere their shared border does.
  const solid = variant === 'primary' || variant === 'danger';
  return (
    <div className={cx('inline-flex', className)}>
      <Button
        variant={variant}
        size={size}
        disabled={disabled}
        loading={loading}
        className="rounded-r-none"
        {...props}
      />
      {solid && <span aria-hidden className="w-px self-stretch bg-white/18" />}
      <DropdownMenu>
        <DropdownTrigger asChild>
          <Button
            variant={variant}
            size={size}
            disabled={disabled || loading}
            aria-label={menuLabel}
            className={cx('rounded-l-none', !solid && '-ml-px', size === 'sm' ? 'px-1.5' : 'px-2')}
          >
            <ChevronDown className="size-3.5" />
          </Button>
        </DropdownTrigger>
        <DropdownContent>{menu}</DropdownContent>
      </DropdownMenu>
    </div>
  );
}
