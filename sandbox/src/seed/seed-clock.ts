const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

/** Seeded times are placed relative to the moment the world is built. */
export class SeedClock {
  constructor(readonly now: number) {}

  /** The ISO time `ms` milliseconds before now. */
  ago(ms: number): string {
    return new Date(this.now - ms).toISOString();
  }

  hoursAgo(hours: number): string {
    return this.ago(hours * HOUR);
  }

  daysAgo(days: number): string {
    return this.ago(days * DAY);
  }

  daysAhead(days: number): string {
    return this.ago(-days * DAY);
  }

  /**
   * The ISO time `ms` after another, kept short of now so that what follows a recent event
   * does not all land on the present moment.
   */
  partWay(iso: string, ms: number): string {
    const start = Date.parse(iso);
    return new Date(start + Math.min(ms, Math.max(0, this.now - start) * 0.9)).toISOString();
  }

  /** The ISO time `ms` after another ISO time, never later than now. */
  after(iso: string, ms: number): string {
    return new Date(Math.min(this.now, Date.parse(iso) + ms)).toISOString();
  }
}

export { MINUTE, HOUR, DAY };
