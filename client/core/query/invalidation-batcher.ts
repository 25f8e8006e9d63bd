import {
  hashKey,
  partialMatchKey,
  type Query,
  type QueryClient,
  type QueryKey,
} from '@tanstack/react-query';

/** However many events touch a query, it is fetched again at most once in this time. */
export const INVALIDATION_INTERVAL_MS = 1_000;
/** After a quiet spell, events arriving together are gathered this long before the first refresh. */
export const INVALIDATION_GATHER_MS = 16;

/** What one listener asks to have refreshed. */
export interface InvalidationSource {
  /** Marks every query under these keys for the next refresh. */
  invalidate(keys: readonly QueryKey[]): void;
  /** Forgets what this source asked for and is still waiting; later calls do nothing. */
  close(): void;
}

interface Wanted {
  queryKey: QueryKey;
  hash: string;
  /** Only the query with this very key, not those under it. */
  exact: boolean;
  owners: Set<object>;
}

/**
 * Turns a stream of invalidations into spaced refreshes: the keys asked for are gathered and each
 * query under them is invalidated once per interval, never cancelling a fetch in flight. A query
 * still fetching when its turn comes is left to finish and refreshed once more at the next turn,
 * since that fetch may have started before the change it was asked for.
 */
export class InvalidationBatcher {
  private readonly wanted = new Map<string, Wanted>();
  /** Set while gathering or while the interval since the last refresh runs. */
  private timer: ReturnType<typeof setTimeout> | null = null;

  constructor(
    private readonly queryClient: QueryClient,
    private readonly intervalMs = INVALIDATION_INTERVAL_MS,
    private readonly gatherMs = INVALIDATION_GATHER_MS,
  ) {}

  open(): InvalidationSource {
    const owner = {};
    let open = true;
    return {
      invalidate: (keys) => {
        if (!open) return;
        for (const queryKey of keys) this.want(queryKey, false, [owner]);
      },
      close: () => {
        if (!open) return;
        open = false;
        for (const [hash, entry] of this.wanted) {
          entry.owners.delete(owner);
          if (entry.owners.size === 0) this.wanted.delete(hash);
        }
      },
    };
  }

  private want(queryKey: QueryKey, exact: boolean, owners: Iterable<object>): void {
    const hash = hashKey(queryKey);
    const id = `${exact ? '=' : '^'}${hash}`;
    let entry = this.wanted.get(id);
    if (!entry) {
      entry = { queryKey, hash, exact, owners: new Set() };
      this.wanted.set(id, entry);
    }
    for (const owner of owners) entry.owners.add(owner);
    this.timer ??= setTimeout(this.tick, this.gatherMs);
  }

  private readonly tick = (): void => {
    this.timer = null;
    // Nothing asked for since the last refresh: the next request starts a new gathering.
    if (this.wanted.size === 0) return;
    this.timer = setTimeout(this.tick, this.intervalMs);
    this.refresh();
  };

  private refresh(): void {
    const wanted = [...this.wanted.values()];
    this.wanted.clear();
    const due = new Set<Query>();
    for (const query of this.queryClient.getQueryCache().getAll()) {
      const owners = new Set<object>();
      for (const entry of wanted) {
        if (covers(entry, query)) for (const owner of entry.owners) owners.add(owner);
      }
      if (owners.size === 0) continue;
      if (query.state.fetchStatus === 'fetching') this.want(query.queryKey, true, owners);
      else due.add(query);
    }
    if (due.size === 0) return;
    void this.queryClient.invalidateQueries(
      { predicate: (query) => due.has(query) },
      { cancelRefetch: false },
    );
  }
}

function covers(entry: Wanted, query: Query): boolean {
  return entry.exact
    ? entry.hash === query.queryHash
    : partialMatchKey(query.queryKey, entry.queryKey);
}

const batchers = new WeakMap<QueryClient, InvalidationBatcher>();

/** The one batcher of a cache, shared by every listener so that their refreshes coincide. */
export function invalidationBatcherOf(queryClient: QueryClient): InvalidationBatcher {
  let batcher = batchers.get(queryClient);
  if (!batcher) {
    batcher = new InvalidationBatcher(queryClient);
    batchers.set(queryClient, batcher);
  }
  return batcher;
}
