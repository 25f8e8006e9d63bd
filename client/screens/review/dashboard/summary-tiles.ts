import type { Deployment, Environment, PullRequest } from '@vantor/contract';
import { routes } from '../../../core/routes';
import type { Tone } from '../../../core/vocabulary';
import { dayWindows, timeOf } from './day-windows';
import {
  deploymentSeries,
  deploymentsWithin,
  healthyEnvironmentSeries,
  isWaitingOnMe,
  myReviewRequest,
  openPullRequestSeries,
  reviewsWaitingSeries,
} from './dashboard-series';

export type SummaryTileId =
  'open-pull-requests' | 'reviews-waiting' | 'deployments-today' | 'environments-healthy';

export interface SummaryTile {
  readonly id: SummaryTileId;
  readonly label: string;
  readonly value: number;
  readonly caption: string;
  readonly delta: { readonly value: number; readonly label: string };
  readonly goodDirection: 'up' | 'down';
  readonly tone: Tone;
  readonly to: string;
  /** One value a day, oldest first. */
  readonly series: readonly number[];
}

export interface TileSources {
  readonly openPullRequests: readonly PullRequest[];
  /** The open list's `total`, when the server sent one. */
  readonly openTotal: number | null;
  readonly myPullRequests: readonly PullRequest[];
  readonly reviewRequests: readonly PullRequest[];
  readonly deployments: readonly Deployment[];
  readonly environments: readonly Environment[];
  readonly login: string;
  readonly now: number;
}

const weekDelta = (series: readonly number[]) => ({
  value: (series.at(-1) ?? 0) - (series.at(0) ?? 0),
  label: 'vs 7 days ago',
});

const dayDelta = (series: readonly number[]) => ({
  value: (series.at(-1) ?? 0) - (series.at(-2) ?? 0),
  label: 'vs yesterday',
});

const shortDate = new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric' });

/** Waiting requests, newest first. */
export function waitingReviews(pullRequests: readonly PullRequest[], login: string) {
  return pullRequests
    .filter((pr) => isWaitingOnMe(pr, login))
    .map((pr) => ({
      pullRequest: pr,
      requestedAt: timeOf(myReviewRequest(pr, login)?.requested_at),
    }))
    .sort((a, b) => (b.requestedAt ?? 0) - (a.requestedAt ?? 0));
}

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export function summaryTiles(sources: TileSources): readonly SummaryTile[] {
  const { login, now } = sources;
  const openSeries = openPullRequestSeries(sources.openPullRequests, now);
  const reviewSeries = reviewsWaitingSeries(sources.reviewRequests, login, now);
  const runSeries = deploymentSeries(sources.deployments, now);
  const healthySeries = healthyEnvironmentSeries(sources.environments, sources.deployments, now);

  const waiting = waitingReviews(sources.reviewRequests, login);
  const oldest = waiting.at(-1)?.requestedAt ?? null;

  const today = dayWindows(now).at(-1)!;
  const todaysRuns = deploymentsWithin(sources.deployments, today.start, today.end);
  const failures = todaysRuns.filter((run) => run.status === 'failed').length;

  const environmentCount = sources.environments.length;
  const mine = sources.myPullRequests.length;

  return [
    {
      id: 'open-pull-requests',
      label: 'Open pull requests',
      value: sources.openTotal ?? sources.openPullRequests.length,
      caption: mine > 0 ? `${mine} authored by you` : 'none of them are yours',
      delta: weekDelta(openSeries),
      goodDirection: 'down',
      tone: 'accent',
      to: routes.pullRequests(),
      series: openSeries,
    },
    {
      id: 'reviews-waiting',
      label: 'Reviews waiting on you',
      value: waiting.length,
      caption:
        waiting.length === 0
          ? 'no one is blocked on you'
          : `oldest asked ${oldest === null ? 'at an unknown time' : shortDate.format(oldest)}`,
      delta: weekDelta(reviewSeries),
      goodDirection: 'down',
      tone: 'warning',
      to: routes.reviews(),
      series: reviewSeries,
    },
    {
      id: 'deployments-today',
      label: 'Deployments today',
      value: runSeries.at(-1)!,
      caption:
        todaysRuns.length === 0
          ? 'nothing shipped yet today'
          : failures > 0
            ? `${plural(failures, 'failure', 'failures')} today`
            : 'every run succeeded',
      delta: dayDelta(runSeries),
      goodDirection: 'up',
      tone: 'info',
      to: routes.deployments(),
      series: runSeries,
    },
    {
      id: 'environments-healthy',
      label: 'Environments healthy',
      value: sources.environments.filter((environment) => environment.status === 'active').length,
      caption:
        environmentCount === 0
          ? 'no environments configured'
          : `of ${plural(environmentCount, 'environment', 'environments')}`,
      delta: weekDelta(healthySeries),
      goodDirection: 'up',
      tone: 'success',
      to: routes.environments(),
      series: healthySeries,
    },
  ];
}

export type DeltaTone = 'muted' | 'success' | 'danger';

/** How a change reads: its tone, and its sign before the absolute value. */
export function deltaDisplay(value: number, goodDirection: 'up' | 'down') {
  if (value === 0) return { tone: 'muted' as DeltaTone, text: '±0' };
  const good = goodDirection === 'up' ? value > 0 : value < 0;
  return {
    tone: (good ? 'success' : 'danger') as DeltaTone,
    text: `${value > 0 ? '+' : '\u2212'}${Math.abs(value)}`,
  };
}
