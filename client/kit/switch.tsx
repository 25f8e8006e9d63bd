import * as SwitchPrimitive from '@radix-ui/react-switch';
import { useId, type ComponentProps, type ReactNode } from 'react';
import { cx, focusRing } from './class-names';

const sizes = {
  sm: { root: 'h-4 w-7', thumb: 'size-3 data-[state=checked]:translate-x-3' },
  md: { root: 'h-5 w-9', thumb: 'size-4 data-[state=checked]:translate-x-4' },
};
export type SwitchSize = keyof typeof sizes;

export interface SwitchProps extends ComponentProps<typeof SwitchPrimitive.Root> {
  size?: SwitchSize;
}

export function Switch({ size = 'md', className, ...props }: SwitchProps) {
  return (
    <SwitchPrimitive.Root
      className={cx(
        'inline-flex shrink-0 items-center rounded-full p-0.5 transition-colors duration-(--duration-fast)',
        'bg-track data-[state=checked]:bg-accent disabled:cursor-not-allowed disabled:opacity-50',
        focusRing,
        sizes[size].root,
        className,
      )}
      {...props}
    >
      <SwitchPrimitive.Thumb
        className={cx(
          'block rounded-full bg-white transition-transform duration-(--duration-fast)',
          sizes[size].thumb,
        )}
      />
    </SwitchPrimitive.Root>
  );
}

export interface SwitchFieldProps extends Omit<SwitchProps, 'children'> {
  label: ReactNode;
  description?: ReactNode;
}

/** A switch with its label and an optional description; the class name styles the row. */
export function SwitchField({ label, description, id, className, ...props }: SwitchFieldProps) {
  const ownId = useId();
  const switchId = id ?? ownId;
  const descriptionId = `${switchId}-description`;
  return (
    <div className={cx('flex items-start justify-between gap-4', className)}>
      <div className="min-w-0">
        <label htmlFor={switchId} className="text-base font-medium text-fg">
          {label}
        </label>
        {description && (
          <p id={descriptionId} className="mt-0.5 text-sm text-fg-3">
            {description}
          </p>
        )}
      </div>
      <Switch
        id={switchId}
        aria-describedby={description ? descriptionId : undefined}
        className="mt-0.5"
        {...props}
      />
    </div>
  );
}
