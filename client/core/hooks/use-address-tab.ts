import { useCallback } from 'react';
import { useSearchParams } from 'react-router';

const TAB_PARAM = 'tab';

/**
 * The screen's open tab as its address holds it under "tab", and how to switch it. A missing or
 * unknown name opens the default tab, which the address leaves out; switching replaces the
 * history entry, so Back leaves the screen instead of walking its tabs.
 */
export function useAddressTab<Tab extends string>(
  tabs: readonly Tab[],
  defaultTab: Tab,
): readonly [Tab, (next: string) => void] {
  const [searchParams, setSearchParams] = useSearchParams();
  const named = searchParams.get(TAB_PARAM);
  const tab = tabs.find((each) => each === named) ?? defaultTab;

  const selectTab = useCallback(
    (next: string) =>
      setSearchParams(
        (current) => {
          const params = new URLSearchParams(current);
          if (next === defaultTab || !tabs.includes(next as Tab)) params.delete(TAB_PARAM);
          else params.set(TAB_PARAM, next);
          return params;
        },
        { replace: true },
      ),
    [setSearchParams, tabs, defaultTab],
  );
  return [tab, selectTab];
}
