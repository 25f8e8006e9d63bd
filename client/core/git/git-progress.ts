import { useEffect, useState } from 'react';
import { onGitProgress } from '../bridge';

/** One "git://progress" report, read leniently: the host's payload is not validated. */
export interface GitProgress {
  /** The phase, such as "Receiving objects"; null when the host named none. */
  readonly operation: string | null;
  /** Percent done, 0 to 100. */
  readonly percent: number;
  readonly message: string | null;
}

/**
 * A progress value as a percentage: values up to 1 are fractions, larger ones percentages;
 * anything that is not a finite number counts as 0.
 */
export function normalizeProgress(value: unknown): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return 0;
  const percent = value <= 1 ? value * 100 : value;
  return Math.min(100, Math.max(0, percent));
}

const textOrNull = (value: unknown): string | null =>
  typeof value === 'string' && value !== '' ? value : null;

export function readGitProgress(payload: unknown): GitProgress {
  const fields: Partial<Record<'operation' | 'progress' | 'message', unknown>> =
    typeof payload === 'object' && payload !== null ? payload : {};
  return {
    operation: textOrNull(fields.operation),
    percent: normalizeProgress(fields.progress),
    message: textOrNull(fields.message),
  };
}

/**
 * The latest progress report while `active`; listening starts when it turns true and stops,
 * forgetting the report, when it turns false or the component unmounts.
 */
export function useGitProgress(active: boolean): GitProgress | null {
  const [latest, setLatest] = useState<GitProgress | null>(null);
  useEffect(() => {
    if (!active) return undefined;
    const stop = onGitProgress((payload) => setLatest(readGitProgress(payload)));
    return () => {
      stop();
      setLatest(null);
    };
  }, [active]);
  return active ? latest : null;
}
