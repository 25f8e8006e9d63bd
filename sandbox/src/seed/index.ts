import { Rng } from '../data/prng';
import type { Store } from '../data/store';
import type { Account } from '../settings';
import { seedCatalog } from './catalog';
import { seedDelivery } from './delivery';
import { seedFeed } from './feed';
import { seedPeople } from './people';
import { seedPullRequests } from './pull-requests';
import { SeedClock } from './seed-clock';

/**
 * Builds the whole seeded world into an empty store. The same seed gives the same ids and
 * contents; times are placed relative to `now`.
 */
export function seedWorld(
  store: Store,
  seed: string,
  now: Date,
  accounts: { user: Account; viewer: Account },
): void {
  const rng = new Rng(seed);
  const clock = new SeedClock(now.getTime());
  const people = seedPeople(store, rng.fork('people'), clock, accounts);
  const catalog = seedCatalog(store, rng.fork('catalog'), clock, people);
  seedPullRequests(store, rng.fork('pull-requests'), clock, people, catalog);
  seedDelivery(store, rng.fork('delivery'), clock, people, catalog);
  seedFeed(store, rng.fork('feed'), clock, people, catalog);
}
