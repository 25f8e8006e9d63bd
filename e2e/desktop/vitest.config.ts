import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

const desktopDir = fileURLToPath(new URL('.', import.meta.url));

export default defineConfig({
  test: {
    root: desktopDir,
    include: ['*.test.ts'],
    globalSetup: ['./support/display-setup.ts'],
    // One real window at a time: the suites share the display and the machine is small.
    fileParallelism: false,
    testTimeout: 90_000,
    hookTimeout: 90_000,
  },
});
