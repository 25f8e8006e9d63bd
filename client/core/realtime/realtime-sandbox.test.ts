// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { WebSocket } from 'ws';
import { startSandbox, type SandboxProcess } from '../../test/sandbox-process';
import { RealtimeClient, type RealtimeSocketFactory } from './realtime-client';
import type { RealtimeEvent } from './realtime-events';
import { topicOf } from '@vantor/contract';

// The channel against the real sandbox. Node 20 has no WebSocket of its own, so the sandbox's
// WebSocket library stands in for the browser's.

let sandbox: SandboxProcess;

beforeAll(async () => {
  sandbox = await startSandbox();
}, 40_000);

afterAll(() => sandbox?.stop());

function until<T>(probe: () => T | undefined, what: string, ms = 10_000): Promise<T> {
  return new Promise((resolve, reject) => {
    const deadline = Date.now() + ms;
    const check = () => {
      const value = probe();
      if (value !== undefined) return resolve(value);
      if (Date.now() > deadline) return reject(new Error(`Waited ${ms} ms for ${what}.`));
      setTimeout(check, 20);
    };
    check();
  });
}

describe('realtime round trip with the sandbox', () => {
  it('connects with the token, receives valid events only, and resubscribes after a drop', async () => {
    const token = await sandbox.signIn();
    const organizations = (await (
      await fetch(`${sandbox.origin}/api/v1/organizations?per_page=50`, {
        headers: { authorization: `Bearer ${token}` },
      })
    ).json()) as { items: { id: string }[] };

    const client = new RealtimeClient({
      url: `${sandbox.origin.replace(/^http/, 'ws')}/api/v1/ws`,
      socketClass: () => WebSocket as unknown as RealtimeSocketFactory,
    });
    const events: RealtimeEvent[] = [];
    client.on((event) => events.push(event));
    client.setTokenProvider(() => token);
    client.subscribe(
      organizations.items.map((organization) => topicOf('organization', organization.id)),
    );
    client.start();
    try {
      await until(() => (client.getStatus() === 'open' ? true : undefined), 'the channel to open');

      // Every event now comes after a message that must be dropped.
      await sandbox.control('faults', { malformed_rate: 1 });
      await sandbox.control('activity', { kind: 'mention' });
      const mention = await until(
        () => events.find((event) => event.event === 'notification.created'),
        'the notification of the mention',
      );
      expect(['mention', 'comment']).toContain(mention.payload.kind);

      await sandbox.control('faults', { malformed_rate: 0 });
      await sandbox.control('realtime/drop');
      await until(() => (client.getStatus() === 'reconnecting' ? true : undefined), 'the drop');
      await until(() => (client.getStatus() === 'open' ? true : undefined), 'the reconnection');

      // Deployment events reach the organization's topic only if it was subscribed again.
      events.length = 0;
      await sandbox.control('activity', { kind: 'deployment' });
      const started = await until(
        () => events.find((event) => event.event === 'deployment.started'),
        'the deployment',
      );
      expect(started.payload.steps.length).toBeGreaterThan(0);
    } finally {
      client.stop();
    }
  }, 40_000);
});
