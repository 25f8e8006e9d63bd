import { useEffect, useRef, useState } from 'react';
import type { ActivityEvent } from '@vantor/contract';
import { checkArrivals } from './activity-merge';

export const ARRIVAL_MARK_MS = 2_600;

/**
 * The ids of activities that arrived after the feed first showed, each for 2.6 s. A new request
 * (another project, kind or search) is a first showing again, so its older events are not
 * taken for arrivals.
 */
export function useArrivalMarks(
  activities: readonly ActivityEvent[],
  feedKey: string,
): ReadonlySet<string> {
  const seen = useRef<{ key: string; newest: number | null }>({ key: feedKey, newest: null });
  const timers = useRef(new Set<ReturnType<typeof setTimeout>>());
  const [marked, setMarked] = useState<ReadonlySet<string>>(() => new Set());

  useEffect(() => {
    if (seen.current.key !== feedKey) seen.current = { key: feedKey, newest: null };
    const { newest, arrived } = checkArrivals(seen.current.newest, activities);
    seen.current.newest = newest;
    if (arrived.length === 0) return;
    setMarked((current) => new Set([...current, ...arrived]));
    const timer = setTimeout(() => {
      timers.current.delete(timer);
      setMarked((current) => {
        const next = new Set(current);
        for (const id of arrived) next.delete(id);
        return next;
      });
    }, ARRIVAL_MARK_MS);
    timers.current.add(timer);
  }, [activities, feedKey]);

  useEffect(() => {
    const pending = timers.current;
    return () => {
      for (const timer of pending) clearTimeout(timer);
      pending.clear();
    };
  }, []);

  return marked;
}
