import { fileURLToPath } from 'node:url';
import { defineConfig } from '@playwright/test';

const port = Number(process.env.E2E_SANDBOX_PORT ?? 8790);
// The client is built for the API address of this run's sandbox, into its own folder, so the
// tests never depend on how client/dist was last built.
const clientDir = fileURLToPath(new URL(`../build/e2e-client-${port}`, import.meta.url));

export default defineConfig({
  testDir: './browser',
  fullyParallel: false,
  workers: 1,
  retries: 0,
  timeout: 30_000,
  reporter: [['list'], ['json', { outputFile: '../build/test-results/browser.json' }]],
  use: {
    baseURL: `http://127.0.0.1:${port}`,
    launchOptions: {
      executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
    trace: 'off',
    screenshot: 'only-on-failure',
  },
  outputDir: '../build/test-results/browser-artifacts',
  webServer: {
    command: `npx vite build --config ../client/vite.config.ts --outDir ${clientDir} --emptyOutDir --logLevel warn && npx tsx ../sandbox/src/main.ts`,
    url: `http://127.0.0.1:${port}/health`,
    reuseExistingServer: false,
    timeout: 120_000,
    env: {
      SANDBOX_PORT: String(port),
      SANDBOX_CONTROL: '1',
      SANDBOX_CLIENT_DIR: clientDir,
      API_BASE_URL: `http://127.0.0.1:${port}/api/v1`,
    },
  },
});
