import { useEffect } from 'react';

/**
 * Leaves the performance mark `name` once the first frame showing the calling component has
 * been painted, so that how long a screen takes to appear can be read from outside the page.
 */
export function usePaintMark(name: string): void {
  useEffect(() => {
    let afterPaint: ReturnType<typeof setTimeout> | undefined;
    // A frame callback runs just before that frame is painted; a task it queues runs after.
    const frame = requestAnimationFrame(() => {
      afterPaint = setTimeout(() => performance.mark(name), 0);
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(afterPaint);
    };
  }, [name]);
}
