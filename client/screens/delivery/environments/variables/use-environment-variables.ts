import { useCallback, useEffect, useMemo, useSyncExternalStore } from 'react';
import type { Environment } from '@vantor/contract';
import { environmentVariablesStore } from './environment-variables-store';
import { defaultVariables, withoutValue, type EnvironmentVariable } from './variable-rules';

const { read, write, subscribe } = environmentVariablesStore;

/**
 * An environment's variables as a panel may see them, and a way to change them; a change is
 * written to the device at once and reaches every open panel.
 */
export function useEnvironmentVariables(environment: Environment) {
  const store = useSyncExternalStore(subscribe, read);
  const stored = Object.hasOwn(store, environment.id) ? store[environment.id] : undefined;
  // Until the defaults are written, the same defaults are shown.
  const variables = useMemo(() => stored ?? defaultVariables(environment), [stored, environment]);

  useEffect(() => {
    const current = read();
    if (!Object.hasOwn(current, environment.id)) {
      write({ ...current, [environment.id]: defaultVariables(environment) });
    }
  }, [environment]);

  const views = useMemo(() => variables.map(withoutValue), [variables]);

  const update = useCallback(
    (change: (variables: readonly EnvironmentVariable[]) => EnvironmentVariable[]) => {
      const current = read();
      const own = Object.hasOwn(current, environment.id)
        ? current[environment.id]
        : defaultVariables(environment);
      write({ ...current, [environment.id]: change(own ?? []) });
    },
    [environment],
  );

  return { variables: views, update };
}
