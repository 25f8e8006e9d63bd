import * as CheckboxPrimitive from '@radix-ui/react-checkbox';
import { Check, Minus } from 'lucide-react';
import { useId, type ComponentProps, type ReactNode } from 'react';
import { cx, focusRing } from './class-names';

const sizes = { sm: 'size-3.5 [&_svg]:size-2.5', md: 'size-4 [&_svg]:size-3' };
export type CheckboxSize = keyof typeof sizes;

export interface CheckboxProps extends ComponentProps<typeof CheckboxPrimitive.Root> {
  size?: CheckboxSize;
}

/** A box that is checked, unchecked or indeterminate (a minus mark). */
export function Checkbox({ size = 'md', className, ...props }: CheckboxProps) {
  return (
    <CheckboxPrimitive.Root
      className={cx(
        'group inline-flex shrink-0 items-center justify-center rounded-sm border border-line-strong bg-input text-on-accent',
        'data-[state=checked]:border-accent data-[state=checked]:bg-accent',
        'data-[state=indeterminate]:border-accent data-[state=indeterminate]:bg-accent',
        'disabled:cursor-not-allowed disabled:opacity-50',
        focusRing,
        sizes[size],
        className,
      )}
      {...props}
    >
      <CheckboxPrimitive.Indicator className="flex items-center justify-center">
        <Check strokeWidth={3} className="group-data-[state=indeterminate]:hidden" />
        <Minus strokeWidth={3} className="hidden group-data-[state=indeterminate]:block" />
      </CheckboxPrimitive.Indicator>
    </CheckboxPrimitive.Root>
  );
}

export interface CheckboxFieldProps extends Omit<CheckboxProps, 'children'> {
  label: ReactNode;
  description?: ReactNode;
}

/** A checkbox with its label and an optional description; the class name styles the row. */
export function CheckboxField({ label, description, id, className, ...props }: CheckboxFieldProps) {
  const ownId = useId();
  const checkboxId = id ?? ownId;
  const descriptionId = `${checkboxId}-description`;
  return (
    <div className={cx('flex items-start gap-2', className)}>
      <Checkbox
        id={checkboxId}
        aria-describedby={description ? descriptionId : undefined}
        className="mt-0.5"
        {...props}
      />
      <div className="min-w-0">
        <label htmlFor={checkboxId} className="text-base text-fg">
          {label}
        </label>
        {description && (
          <p id={descriptionId} className="mt-0.5 text-sm text-fg-3">
            {description}
          </p>
        )}
      </div>
    </div>
  );
}
