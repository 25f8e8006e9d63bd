import { existsSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { createServer, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { Accounts } from './auth/accounts';
import { GithubOAuth } from './auth/github-oauth';
import { TokenStore } from './auth/token-store';
import { simulateActivity } from './domain/background';
import { Platform } from './domain/platform';
import { createRequestHandler } from './http/handler';
import { OriginPolicy } from './http/origins';
import { ok } from './http/reply';
import { publicRoute, Router } from './http/router';
import { ClientFiles } from './http/static-files';
import { RealtimeServer } from './realtime/realtime-server';
import { authRoutes, consentRoutes } from './routes/auth-routes';
import { controlRoutes } from './routes/control-routes';
import { deploymentRoutes } from './routes/deployment-routes';
import { environmentRoutes } from './routes/environment-routes';
import { feedRoutes } from './routes/feed-routes';
import { issueRoutes } from './routes/issue-routes';
import { organizationRoutes } from './routes/organization-routes';
import { projectRoutes } from './routes/project-routes';
import { pullRequestRoutes } from './routes/pull-request-routes';
import { repositoryRoutes } from './routes/repository-routes';
import { searchRoutes } from './routes/search-routes';
import { userRoutes } from './routes/user-routes';
import { seedWorld } from './seed';
import type { Settings } from './settings';

export const API_VERSION = '1.0.0-sandbox';

export interface Sandbox {
  readonly platform: Platform;
  readonly server: Server;
  /** Listens on the configured host and port; answers the address, e.g. http://127.0.0.1:8787. */
  start(): Promise<string>;
  stop(): Promise<void>;
}

export class StateFileError extends Error {}

/** Builds the sandbox from its settings: seeded (or restored) data, HTTP API, realtime channel. */
export function createSandbox(
  settings: Settings,
  log: (line: string) => void = console.log,
): Sandbox {
  const platform = new Platform(settings, (error) =>
    log(`Simulation failed: ${String(error instanceof Error ? error.stack : error)}`),
  );
  const tokens = new TokenStore({
    accessSeconds: settings.accessTtlSeconds,
    refreshSeconds: settings.refreshTtlSeconds,
  });
  const oauth = new GithubOAuth();
  loadOrSeed(platform);
  const accounts = new Accounts(platform.store, [settings.user, settings.viewer]);

  const server = createServer();
  const ownOrigins = (): string[] => {
    const address = server.address() as AddressInfo | null;
    if (!address) return [];
    const port = address.port;
    const host = settings.host.includes(':') ? `[${settings.host}]` : settings.host;
    const origins = [`http://${host}:${port}`];
    if (settings.host === '127.0.0.1' || settings.host === 'localhost')
      origins.push(`http://127.0.0.1:${port}`, `http://localhost:${port}`);
    return origins;
  };
  const origins = new OriginPolicy(ownOrigins, settings.extraOrigins);
  const realtime = new RealtimeServer(platform, tokens, origins);
  const held = new Set<ServerResponse>();

  let dirty = false;
  const saveState = () => {
    if (!settings.stateFile || !dirty) return;
    dirty = false;
    const temporary = `${settings.stateFile}.tmp`;
    writeFileSync(temporary, JSON.stringify(platform.store.snapshot()));
    renameSync(temporary, settings.stateFile);
  };
  const saver = settings.stateFile ? setInterval(saveState, 2000) : null;
  platform.events.listen(() => (dirty = true));

  let stopActivity: (() => void) | null = null;
  const setActivityInterval = (seconds: number) => {
    stopActivity?.();
    stopActivity =
      seconds > 0 ? platform.scheduler.every(seconds, () => simulateActivity(platform)) : null;
  };
  setActivityInterval(settings.activityIntervalSeconds);

  const reset = () => {
    platform.scheduler.cancelAll();
    platform.deployments.clear();
    platform.ci.clear();
    tokens.clear();
    oauth.clear();
    platform.diffs.clear();
    platform.store.clear();
    seedWorld(platform.store, settings.seed, platform.now(), settings);
    accounts.bind();
    platform.faults = { ...settings.faults };
    platform.failureRate = settings.failureRate;
    platform.scheduler.pace = settings.pace;
    setActivityInterval(settings.activityIntervalSeconds);
    dirty = true;
  };

  const health = () => ({
    status: 'ok',
    version: API_VERSION,
    store: settings.stateFile ? 'json-file' : 'memory',
    uptime_s: Math.round((Date.now() - platform.startedAt.getTime()) / 1000),
  });
  const authParts = { tokens, accounts, oauth, origins };
  const api = new Router([
    ...authRoutes(platform, authParts),
    ...userRoutes(platform),
    ...organizationRoutes(platform),
    ...projectRoutes(platform),
    ...repositoryRoutes(platform),
    ...pullRequestRoutes(platform),
    ...issueRoutes(platform),
    ...environmentRoutes(platform),
    ...deploymentRoutes(platform),
    ...feedRoutes(platform),
    ...searchRoutes(platform),
    publicRoute('GET', '/health', () => ok(health())),
  ]);
  const control = settings.control
    ? new Router(
        controlRoutes(platform, {
          reset,
          expireAccessTokens: () => tokens.expireAccessTokens(),
          dropRealtime: () => realtime.dropAll(),
          setActivityInterval,
        }),
      )
    : null;

  server.on(
    'request',
    createRequestHandler({
      platform,
      api,
      control,
      pages: new Router(consentRoutes(platform, authParts)),
      tokens,
      origins,
      client: new ClientFiles(settings.clientDir),
      serverOrigin: () => ownOrigins()[0] ?? `http://${settings.host}:${settings.port}`,
      held,
      changed: () => (dirty = true),
      health,
      log,
    }),
  );
  server.on('upgrade', (req, socket, head) => realtime.handleUpgrade(req, socket, head));

  return {
    platform,
    server,
    start: () =>
      new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(settings.port, settings.host, () => {
          server.off('error', reject);
          resolve(ownOrigins()[0] ?? '');
        });
      }),
    stop: () =>
      new Promise((resolve) => {
        stopActivity?.();
        platform.scheduler.cancelAll();
        if (saver) clearInterval(saver);
        saveState();
        realtime.close();
        for (const res of held) res.destroy();
        server.close(() => resolve());
        server.closeAllConnections();
      }),
  };

  function loadOrSeed(target: Platform): void {
    const file = settings.stateFile;
    if (file && existsSync(file)) {
      try {
        target.store.restore(JSON.parse(readFileSync(file, 'utf8')));
        return;
      } catch (error) {
        throw new StateFileError(
          `The state file ${file} could not be read (${error instanceof Error ? error.message : String(error)}); move it away or fix it, it was left untouched.`,
        );
      }
    }
    seedWorld(target.store, settings.seed, target.now(), settings);
  }
}
