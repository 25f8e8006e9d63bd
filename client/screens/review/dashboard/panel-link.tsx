import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { buttonVariants, cx, focusRing } from '../../../kit';

/** A link in a panel header. */
export function PanelLink({ to, children }: { to: string; children: ReactNode }) {
  return (
    <Link to={to} className={cx('rounded-sm text-sm text-accent-text hover:underline', focusRing)}>
      {children}
    </Link>
  );
}

/** A link that looks like a small secondary button. */
export function ButtonLink({
  to,
  variant = 'secondary',
  children,
}: {
  to: string;
  variant?: 'secondary' | 'primary';
  children: ReactNode;
}) {
  return (
    <Link
      to={to}
      className={cx(
        buttonVariants[variant],
        'inline-flex h-7 shrink-0 items-center rounded-md px-2.5 text-sm font-medium',
        focusRing,
      )}
    >
      {children}
    </Link>
  );
}
