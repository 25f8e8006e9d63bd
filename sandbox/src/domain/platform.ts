import { DiffCache } from '../diff/diff-generator';
import { Rng } from '../data/prng';
import { Store } from '../data/store';
import type { Faults } from '../faults';
import type { Settings } from '../settings';
import { Access } from './access';
import { CiRuns } from './ci-runs';
import { DeploymentRuns } from './deployment-runs';
import { EventBus } from './events';
import { Feed } from './feed';
import { Scheduler } from './scheduler';

/** The stand-in platform: its records and the services every action works through. */
export class Platform {
  readonly store = new Store();
  readonly access = new Access(this.store);
  readonly events = new EventBus();
  readonly feed = new Feed(this.store, this.events, () => this.now());
  readonly diffs = new DiffCache();
  readonly scheduler: Scheduler;
  readonly ci = new CiRuns(this);
  readonly deployments = new DeploymentRuns(this);
  faults: Faults;
  /** Share of simulated CI checks and deployments that fail; the control endpoint changes it. */
  failureRate: number;
  /** Decides the outcome of simulated runs; seeded so a run of the sandbox can be replayed. */
  outcomes: Rng;
  readonly startedAt = new Date();

  constructor(
    readonly settings: Settings,
    onError: (error: unknown) => void,
  ) {
    this.scheduler = new Scheduler(settings.pace, onError);
    this.faults = { ...settings.faults };
    this.failureRate = settings.failureRate;
    this.outcomes = new Rng(`${settings.seed}/outcomes`);
  }

  now(): Date {
    return new Date();
  }

  /** Whether a simulated run fails this time. */
  failsThisTime(): boolean {
    return this.outcomes.chance(this.failureRate);
  }
}
