import { setTimeout as delay } from 'node:timers/promises';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { eventually, Harness, type ApiClient } from './sandbox-harness';

interface Deployment {
  id: string;
  status: string;
}
interface LogLine {
  step: string | null;
  message: string;
}

const WATCH_SECONDS = 20;

let harness: Harness;
let api: ApiClient;
let environmentId: string;

beforeAll(async () => {
  harness = await Harness.start({ SANDBOX_ROLLOUT_WATCH_SECONDS: String(WATCH_SECONDS) });
  api = await harness.client();
  const environments = await api.get<{ items: { id: string; slug: string }[] }>(
    '/environments?per_page=100&q=development',
  );
  environmentId = environments.body.items.find((e) => e.slug === 'development')?.id ?? '';
});
afterAll(() => harness.stop());

const deploy = async () =>
  (await api.post<Deployment>(`/environments/${environmentId}/deploy`, {})).body;
const statusOf = async (id: string) => (await api.get<Deployment>(`/deployments/${id}`)).body;
const watchLines = async (id: string) =>
  (await api.get<LogLine[]>(`/deployments/${id}/logs`)).body.filter((line) =>
    line.message.startsWith('Watch '),
  );

describe('a rollout watch', () => {
  it('keeps the Deploy step writing a line every quarter second, then the run goes on', async () => {
    const run = await deploy();
    const done = await eventually(async () => {
      const current = await statusOf(run.id);
      return current.status === 'active' ? current : undefined;
    });
    const lines = await watchLines(done.id);
    expect(lines).toHaveLength(WATCH_SECONDS * 4 - 1);
    expect(new Set(lines.map((line) => line.step))).toEqual(new Set(['Deploy']));
    expect(lines[0]?.message).toMatch(/^Watch 0\.25s: /);
    expect(lines.at(-1)?.message).toMatch(/^Watch 19\.75s: /);
  });

  it('stops writing once the run is cancelled', async () => {
    await harness.control('simulation', { pace: 40 });
    try {
      const run = await deploy();
      await eventually(async () => ((await watchLines(run.id)).length > 0 ? true : undefined));
      await api.post(`/deployments/${run.id}/cancel`, {});
      const written = (await watchLines(run.id)).length;
      await delay(200);
      expect(await watchLines(run.id)).toHaveLength(written);
    } finally {
      await harness.control('simulation', { pace: 400 });
    }
  });
});
