import { useCallback, useEffect, useMemo, useRef } from 'react';
import { useSearchParams } from 'react-router';

export type FilterChange<Filters> = (
  next: (current: Filters) => Filters,
  options?: { replace?: boolean },
) => void;

/**
 * A screen's filters as its address holds them, and how to change them. Navigations render in
 * a transition, so a change made before the last one has rendered builds on the last one asked
 * for.
 */
export function useAddressFilters<Filters>(
  read: (params: URLSearchParams) => Filters,
  write: (filters: Filters) => URLSearchParams,
): readonly [Filters, FilterChange<Filters>] {
  const [searchParams, setSearchParams] = useSearchParams();
  const filters = useMemo(() => read(searchParams), [read, searchParams]);
  const latest = useRef(filters);
  useEffect(() => {
    latest.current = filters;
  }, [filters]);

  const change = useCallback<FilterChange<Filters>>(
    (next, { replace = false } = {}) => {
      const value = next(latest.current);
      latest.current = value;
      setSearchParams(write(value), { replace });
    },
    [setSearchParams, write],
  );
  return [filters, change];
}
