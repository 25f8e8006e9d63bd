import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { queryKeys } from '../../../core/query';
import type { RealtimeEvent } from '../../../core/realtime';
import { dashboardKeysOf } from './dashboard-realtime';
import { Sparkline, sparklinePoints } from './sparkline';

describe('sparkline', () => {
  it.each([
    [
      'a flat series lies on the bottom line',
      [3, 3, 3],
      [
        { x: 2, y: 24 },
        { x: 48, y: 24 },
        { x: 94, y: 24 },
      ],
    ],
    [
      'the lowest value is at the bottom, the highest at the top',
      [0, 10],
      [
        { x: 2, y: 24 },
        { x: 94, y: 4 },
      ],
    ],
    [
      'a middle value sits halfway',
      [2, 4, 6],
      [
        { x: 2, y: 24 },
        { x: 48, y: 14 },
        { x: 94, y: 4 },
      ],
    ],
  ])('%s', (_case, values, points) => {
    expect(sparklinePoints(values)).toEqual(points);
  });

  it('draws a dashed line at mid-height for fewer than two points, with its label', () => {
    render(<Sparkline values={[4]} tone="accent" label="Deployments today, last 7 days" />);
    const image = screen.getByRole('img', { name: 'Deployments today, last 7 days' });
    const line = image.querySelector('line');
    expect(line).toHaveAttribute('y1', '14');
    expect(line).toHaveAttribute('stroke-dasharray', '2 3');
    expect(image.querySelector('path')).toBeNull();
  });
});

describe('live refresh', () => {
  const event = (name: string) => ({ event: name }) as Pick<RealtimeEvent, 'event'>;
  it.each([
    ['activity.created', [queryKeys.activities.all]],
    [
      'deployment.started',
      [queryKeys.deployments.all, queryKeys.environments.all, queryKeys.activities.all],
    ],
    [
      'deployment.completed',
      [queryKeys.deployments.all, queryKeys.environments.all, queryKeys.activities.all],
    ],
    ['pull_request.updated', [queryKeys.pullRequests.all]],
    ['review.created', [queryKeys.pullRequests.all]],
    ['review.updated', [queryKeys.pullRequests.all]],
    ['ci.completed', [queryKeys.pullRequests.all]],
    ['notification.created', [queryKeys.notifications.all]],
    ['deployment.log', []],
    ['ci.started', []],
  ])('%s refreshes %j', (name, keys) => {
    expect(dashboardKeysOf(event(name))).toEqual(keys);
  });
});
