import type { ReactNode } from 'react';
import { cx } from '../../kit';
import './auth-backdrop.css';

/** The full window behind the sign-in, callback and restore screens, content centred on it. */
export function AuthBackdrop({ className, children }: { className?: string; children: ReactNode }) {
  return (
    <div
      className={cx(
        'vantor-backdrop flex min-h-full flex-col items-center justify-center overflow-y-auto px-4 py-10',
        className,
      )}
    >
      <div aria-hidden className="vantor-backdrop-glow vantor-backdrop-glow-a" />
      <div aria-hidden className="vantor-backdrop-glow vantor-backdrop-glow-b" />
      <div aria-hidden className="vantor-backdrop-grid" />
      {children}
    </div>
  );
}
