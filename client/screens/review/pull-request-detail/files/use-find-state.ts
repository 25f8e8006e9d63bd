import { useEffect, useRef, useState } from 'react';
import { stepMatch } from '../../../shared/diff/find-matches';

/** The find bar of one viewer: open or not, its text and case option, and the current match. */
export function useFindState() {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState('');
  const [matchCase, setMatchCase] = useState(false);
  const [current, setCurrent] = useState(0);
  const field = useRef<HTMLInputElement>(null);
  const [focusRequests, setFocusRequests] = useState(0);

  useEffect(() => {
    if (focusRequests === 0) return;
    field.current?.focus();
    field.current?.select();
  }, [focusRequests]);

  return {
    open,
    text,
    matchCase,
    /** The current match counted from 0; keep it below the number of matches when reading. */
    current,
    field,
    /** Opens the bar, or brings the focus back to its field, with the text selected. */
    show: () => {
      setOpen(true);
      setFocusRequests((count) => count + 1);
    },
    /** Hides the bar and keeps its text. */
    hide: () => setOpen(false),
    /** Hides the bar and forgets its text. */
    close: () => {
      setOpen(false);
      setText('');
      setCurrent(0);
    },
    setText: (next: string) => {
      setText(next);
      setCurrent(0);
    },
    setMatchCase: (next: boolean) => {
      setMatchCase(next);
      setCurrent(0);
    },
    step: (step: number, total: number) => setCurrent((index) => stepMatch(index, step, total)),
  };
}
