import { useCallback, useEffect, useRef, useState, type RefObject } from 'react';
import type { VirtualListHandle } from '../../../../kit';

/** How near the bottom a view still counts as at the bottom. */
export const FOLLOW_SLACK_PX = 48;

export function isNearBottom(
  element: Pick<HTMLElement, 'scrollHeight' | 'scrollTop' | 'clientHeight'>,
) {
  return element.scrollHeight - element.scrollTop - element.clientHeight <= FOLLOW_SLACK_PX;
}

/**
 * Keeps the last line in view while following. Any scroll of the reader decides again whether to
 * follow: near the bottom it does, further up it stops.
 */
export function useFollow(
  list: RefObject<VirtualListHandle | null>,
  shownLines: readonly unknown[],
  initially: boolean,
) {
  const [following, setFollowing] = useState(initially);
  /** Where the view's own scroll to the last line left it, until the reader scrolls. */
  const ownTop = useRef<number | null>(null);

  useEffect(() => {
    if (following && shownLines.length > 0) {
      list.current?.scrollToIndex(shownLines.length - 1, 'end');
      ownTop.current = list.current?.scrollElement?.scrollTop ?? null;
    }
  }, [following, shownLines, list]);

  const onScroll = useCallback(() => {
    const element = list.current?.scrollElement;
    if (!element) return;
    // The event of the view's own scroll may come after more lines arrived, far from the new
    // bottom; it is not the reader leaving the bottom.
    if (element.scrollTop === ownTop.current) return;
    ownTop.current = null;
    setFollowing(isNearBottom(element));
  }, [list]);

  const toggle = useCallback(() => setFollowing((current) => !current), []);

  return { following, onScroll, toggle };
}
