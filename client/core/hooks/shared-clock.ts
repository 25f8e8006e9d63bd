/** The length of a clock tick unless a subscriber asks for a shorter one. */
export const DEFAULT_TICK_MS = 30_000;

type Listener = (now: number) => void;

interface Subscription {
  readonly tickMs: number;
  readonly listener: Listener;
}

// One interval serves the whole client so that every relative time on screen changes together.
const subscriptions = new Set<Subscription>();
let now = Date.now();
let timer: ReturnType<typeof setInterval> | undefined;
let timerMs = 0;

function isHidden(): boolean {
  return typeof document !== 'undefined' && document.visibilityState === 'hidden';
}

function tick(): void {
  if (isHidden()) return;
  now = Date.now();
  for (const subscription of [...subscriptions]) subscription.listener(now);
}

function onVisibilityChange(): void {
  if (!isHidden()) tick();
}

function wantedInterval(): number {
  let shortest = 0;
  for (const { tickMs } of subscriptions) {
    if (shortest === 0 || tickMs < shortest) shortest = tickMs;
  }
  return shortest;
}

function reschedule(): void {
  const wanted = wantedInterval();
  if (wanted === timerMs) return;
  if (timer !== undefined) clearInterval(timer);
  if (timerMs === 0 && typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', onVisibilityChange);
  }
  if (wanted === 0 && typeof document !== 'undefined') {
    document.removeEventListener('visibilitychange', onVisibilityChange);
  }
  timer = wanted > 0 ? setInterval(tick, wanted) : undefined;
  timerMs = wanted;
}

/** A shorter request speeds up the shared clock; a longer one or a nonsensical one has no effect. */
function effectiveTick(tickMs: number): number {
  return Number.isFinite(tickMs) && tickMs > 0
    ? Math.min(tickMs, DEFAULT_TICK_MS)
    : DEFAULT_TICK_MS;
}

/**
 * Subscribes to the shared clock; the listener gets the time of every tick while the document
 * is visible. Returns the unsubscribe function.
 */
export function subscribeToClock(listener: Listener, tickMs = DEFAULT_TICK_MS): () => void {
  // The clock may have been idle: a first subscriber must not start from an old time.
  if (subscriptions.size === 0) now = Date.now();
  const subscription: Subscription = { tickMs: effectiveTick(tickMs), listener };
  subscriptions.add(subscription);
  reschedule();
  return () => {
    subscriptions.delete(subscription);
    reschedule();
  };
}

/** The time of the last tick, in milliseconds since the epoch. */
export function clockNow(): number {
  return now;
}
