// What Chromium-only measurements install in the page before any of its scripts run.

import type { Page } from '@playwright/test';
import { LIST_ROW_SELECTOR } from './page-scripts';

export interface LongTask {
  start: number;
  duration: number;
}

/**
 * Records every main-thread task of 50 ms or more, and the moment (page time) the first row of
 * the pull request list has been painted after `__bench.openedAt` is set.
 */
const watcher = `
  window.__bench = { longTasks: [], openedAt: null, rowsPaintedAt: null };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      window.__bench.longTasks.push({ start: entry.startTime, duration: entry.duration });
    }
  }).observe({ type: 'longtask', buffered: true });
  const rows = new MutationObserver(() => {
    const bench = window.__bench;
    if (bench.openedAt === null || location.pathname !== '/pull-requests') return;
    if (!document.querySelector(${JSON.stringify(LIST_ROW_SELECTOR)})) return;
    rows.disconnect();
    requestAnimationFrame(() => setTimeout(() => (bench.rowsPaintedAt = performance.now()), 0));
  });
  rows.observe(document, { childList: true, subtree: true });`;

export async function watchPage(page: Page): Promise<void> {
  await page.addInitScript(watcher);
}

/** The page's clock, comparable with the recorded times. */
export const readPageTime = 'return performance.now();';

export const readLongTasks = 'return window.__bench.longTasks;';

export function longestIn(tasks: LongTask[], from: number, to: number) {
  const inside = tasks.filter((task) => task.start + task.duration >= from && task.start <= to);
  return {
    /** null when no task reached 50 ms, the longtask threshold. */
    longestTaskMs:
      inside.length > 0 ? Math.round(Math.max(...inside.map((t) => t.duration))) : null,
    longTasks: inside.length,
  };
}
