/**
 * Timers of the simulations (pipelines, CI runs, background activity), scaled by the pace:
 * at pace 10 a 30-second deployment takes 3 seconds. All of them stop together on reset.
 */
export class Scheduler {
  private readonly timers = new Set<NodeJS.Timeout>();

  constructor(
    public pace: number,
    private readonly onError: (error: unknown) => void,
  ) {}

  /** Runs `task` after `seconds` of simulated time. */
  after(seconds: number, task: () => void): void {
    const timer = setTimeout(
      () => {
        this.timers.delete(timer);
        this.run(task);
      },
      Math.max(0, (seconds * 1000) / this.pace),
    );
    this.timers.add(timer);
  }

  /** Runs `task` every `seconds` of real time until cancelled; returns the cancel function. */
  every(seconds: number, task: () => void): () => void {
    const timer = setInterval(() => this.run(task), seconds * 1000);
    this.timers.add(timer);
    return () => {
      clearInterval(timer);
      this.timers.delete(timer);
    };
  }

  cancelAll(): void {
    for (const timer of this.timers) clearTimeout(timer);
    this.timers.clear();
  }

  private run(task: () => void): void {
    try {
      task();
    } catch (error) {
      this.onError(error);
    }
  }
}
