import { useCallback, useEffect, useMemo, useRef } from 'react';
import { useSearchParams } from 'react-router';
import { readFilters, writeFilters, type DeploymentFilters } from './deployment-filters';

export type FilterChange = (
  next: (current: DeploymentFilters) => DeploymentFilters,
  options?: { replace?: boolean },
) => void;

/**
 * The filters the address holds, and how to change them. Navigations render in a transition,
 * so a change made before the last one has rendered builds on the last one asked for.
 */
export function useAddressFilters(): readonly [DeploymentFilters, FilterChange] {
  const [searchParams, setSearchParams] = useSearchParams();
  const filters = useMemo(() => readFilters(searchParams), [searchParams]);
  const latest = useRef(filters);
  useEffect(() => {
    latest.current = filters;
  }, [filters]);

  const change = useCallback<FilterChange>(
    (next, { replace = false } = {}) => {
      const value = next(latest.current);
      latest.current = value;
      setSearchParams(writeFilters(value), { replace });
    },
    [setSearchParams],
  );
  return [filters, change];
}
