import { useCallback, useEffect, useRef, useState } from 'react';
import { copyText } from '../bridge';

type CopyOutcome = 'idle' | 'copied' | 'failed';

export interface CopyToClipboard {
  readonly copied: boolean;
  readonly failed: boolean;
  /** Copies the text; yields whether it worked. */
  copy: (text: string) => Promise<boolean>;
}

/** Copies text through the bridge and remembers the outcome for `resetMs`; a new copy restarts it. */
export function useCopyToClipboard(resetMs = 1_600): CopyToClipboard {
  const [outcome, setOutcome] = useState<CopyOutcome>('idle');
  const resetTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const mounted = useRef(false);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      clearTimeout(resetTimer.current);
    };
  }, []);

  const copy = useCallback(
    async (text: string) => {
      let worked: boolean;
      try {
        worked = await copyText(text);
      } catch {
        worked = false;
      }
      // The copy may finish after the owner left; no timer may outlive it.
      if (!mounted.current) return worked;
      clearTimeout(resetTimer.current);
      setOutcome(worked ? 'copied' : 'failed');
      resetTimer.current = setTimeout(() => setOutcome('idle'), resetMs);
      return worked;
    },
    [resetMs],
  );

  return { copied: outcome === 'copied', failed: outcome === 'failed', copy };
}
