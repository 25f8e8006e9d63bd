import { Link, type LinkProps } from 'react-router';
import { buttonClass, type ButtonLook } from './button';
import { cx } from './class-names';

export interface ButtonLinkProps extends LinkProps, ButtonLook {}

/** A link inside the app that looks like a button: it goes somewhere rather than doing something. */
export function ButtonLink({ variant, size, block, className, ...props }: ButtonLinkProps) {
  return <Link className={cx(buttonClass({ variant, size, block }), className)} {...props} />;
}
