import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { cx, focusRing } from './class-names';

/** A link in a panel header. */
export function PanelLink({ to, children }: { to: string; children: ReactNode }) {
  return (
    <Link to={to} className={cx('rounded-sm text-sm text-accent-text hover:underline', focusRing)}>
      {children}
    </Link>
  );
}
