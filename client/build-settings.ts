import { execFileSync } from 'node:child_process';

/** Build-time settings, read from the environment when the client is built. */
export interface BuildSettings {
  apiBaseUrl: string;
  previewDomain: string;
  registryHost: string;
  testAccount: { email: string; password: string } | null;
  sourceRevision: string;
}

export const DEFAULT_API_BASE_URL = 'http://127.0.0.1:8787/api/v1';

function gitRevision(): string {
  try {
    return execFileSync('git', ['rev-parse', '--short=12', 'HEAD'], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore'],
    }).trim();
  } catch {
    return 'unknown';
  }
}

export function readBuildSettings(env: NodeJS.ProcessEnv = process.env): BuildSettings {
  const email = env.TEST_ACCOUNT_EMAIL?.trim() ?? '';
  const password = env.TEST_ACCOUNT_PASSWORD ?? '';
  return {
    apiBaseUrl: env.API_BASE_URL?.trim() || DEFAULT_API_BASE_URL,
    previewDomain: env.PREVIEW_DOMAIN?.trim() || 'preview.brindlecove.dev',
    registryHost: env.REGISTRY_HOST?.trim() || 'registry.brindlecove.dev',
    testAccount: email && password ? { email, password } : null,
    sourceRevision: env.SOURCE_REVISION?.trim() || gitRevision(),
  };
}
