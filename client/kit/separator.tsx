import type { ComponentProps } from 'react';
import { cx } from './class-names';

const tones = { subtle: 'bg-line-subtle', default: 'bg-line', strong: 'bg-line-strong' };

export interface SeparatorProps extends Omit<ComponentProps<'div'>, 'children'> {
  orientation?: 'horizontal' | 'vertical';
  tone?: keyof typeof tones;
  /** A separator that means something to assistive technology; by default it is decoration. */
  semantic?: boolean;
}

export function Separator({
  orientation = 'horizontal',
  tone = 'subtle',
  semantic = false,
  className,
  ...props
}: SeparatorProps) {
  return (
    <div
      role={semantic ? 'separator' : 'none'}
      aria-orientation={semantic && orientation === 'vertical' ? 'vertical' : undefined}
      className={cx(
        'shrink-0',
        orientation === 'horizontal' ? 'h-px w-full' : 'w-px self-stretch',
        tones[tone],
        className,
      )}
      {...props}
    />
  );
}
