import { useRef, useState, type ReactNode } from 'react';
import { cx } from '../../kit';
import './auth-backdrop.css';
import { useGlowDrift } from './use-glow-drift';

/** The full window behind the sign-in, callback and restore screens, content centred on it. */
export function AuthBackdrop({ className, children }: { className?: string; children: ReactNode }) {
  const glowA = useRef<HTMLDivElement>(null);
  const glowB = useRef<HTMLDivElement>(null);
  const [glows] = useState(() => [glowA, glowB] as const);
  useGlowDrift(glows);
  return (
    <div
      className={cx(
        'vantor-backdrop flex min-h-full flex-col items-center justify-center overflow-y-auto px-4 py-10',
        className,
      )}
    >
      <div ref={glowA} aria-hidden className="vantor-backdrop-glow vantor-backdrop-glow-a" />
      <div ref={glowB} aria-hidden className="vantor-backdrop-glow vantor-backdrop-glow-b" />
      <div aria-hidden className="vantor-backdrop-grid" />
      {children}
    </div>
  );
}
