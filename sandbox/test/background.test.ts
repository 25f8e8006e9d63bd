import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { PlatformEvent } from '../src/domain/events';
import { Harness } from './sandbox-harness';

let harness: Harness;
let events: PlatformEvent[] = [];

beforeAll(async () => {
  harness = await Harness.start();
  harness.platform.events.listen((event) => events.push(event));
});
afterAll(() => harness.stop());

async function simulate(kind: string): Promise<string | null> {
  events = [];
  const answer = await harness.control('activity', { kind });
  expect(answer.status).toBe(200);
  return (answer.body as { happened: string | null }).happened;
}

const names = () => events.map((event) => event.event);

describe('background activity', () => {
  it('brings a review to one of the main account’s open pull requests', async () => {
    expect(await simulate('review')).toMatch(/reviewed #\d+/);
    // A reviewer who reviewed before sends an update instead.
    expect(names().some((name) => name === 'review.created' || name === 'review.updated')).toBe(
      true,
    );
    expect(names()).toEqual(
      expect.arrayContaining(['pull_request.updated', 'notification.created']),
    );
    const notice = events.find((event) => event.event === 'notification.created');
    const me = harness.platform.store.users.find(
      (user) => user.email === harness.settings.user.email,
    );
    expect(notice?.userId).toBe(me?.id);
  });

  it('starts a colleague’s deployment somewhere other than production', async () => {
    expect(await simulate('deployment')).toMatch(/deployed \w{7} to /);
    const started = events.find((event) => event.event === 'deployment.started');
    const environment = harness.platform.store.environments.get(
      (started?.payload as { environment_id: string }).environment_id,
    );
    expect(environment?.kind).not.toBe('production');
  });

  it('pushes to a pull request branch and runs its checks again', async () => {
    expect(await simulate('push')).toMatch(/pushed to /);
    expect(names()).toEqual(expect.arrayContaining(['activity.created', 'ci.started']));
  });

  it('mentions the main account in a conversation', async () => {
    expect(await simulate('mention')).toMatch(/mentioned @mquill/);
    const mention = events.find(
      (event) =>
        event.event === 'notification.created' &&
        (event.payload as { kind: string }).kind === 'mention',
    );
    expect(mention).toBeDefined();
  });

  it('refuses an unknown kind', async () => {
    expect((await harness.control('activity', { kind: 'earthquake' })).status).toBe(422);
  });
});
