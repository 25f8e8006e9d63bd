import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    root: fileURLToPath(new URL('.', import.meta.url)),
    include: ['**/*.test.ts'],
    exclude: ['node_modules/**'],
    environment: 'node',
    // Each file starts its own sandbox, and building the seeded world takes about a second.
    testTimeout: 20_000,
    hookTimeout: 30_000,
  },
});
