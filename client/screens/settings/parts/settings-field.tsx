import type { ReactNode } from 'react';
import { Label } from '../../../kit';

export interface SettingsFieldProps {
  /** The id of the control inside; its hint and error take ids derived from it. */
  id: string;
  label: ReactNode;
  hint?: ReactNode;
  /** Replaces the hint while there is one. */
  error?: string | null;
  children: ReactNode;
}

/** What the control of a field points at with aria-describedby. */
export function fieldNote(id: string, error?: string | null): string {
  return error ? `${id}-error` : `${id}-hint`;
}

/** A labelled control with a hint below it, replaced by the error when there is one. */
export function SettingsField({ id, label, hint, error, children }: SettingsFieldProps) {
  return (
    <div className="flex flex-col gap-1.5">
      <Label htmlFor={id}>{label}</Label>
      {children}
      {error ? (
        <p id={`${id}-error`} role="alert" className="text-sm text-danger">
          {error}
        </p>
      ) : (
        hint && (
          <p id={`${id}-hint`} className="text-sm text-fg-muted">
            {hint}
          </p>
        )
      )}
    </div>
  );
}
