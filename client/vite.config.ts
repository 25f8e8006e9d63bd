import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { defineConfig } from 'vitest/config';
import { readBuildSettings } from './build-settings';

const clientDir = fileURLToPath(new URL('.', import.meta.url));

export default defineConfig({
  root: `${clientDir}assets`,
  plugins: [react(), tailwindcss()],
  define: {
    __BUILD_SETTINGS__: JSON.stringify(readBuildSettings()),
  },
  server: { port: 1420, strictPort: true, fs: { allow: [clientDir] } },
  build: {
    outDir: `${clientDir}dist`,
    emptyOutDir: true,
    // The host embeds every file and hashes every script; no source maps ship.
    sourcemap: false,
    assetsInlineLimit: 0,
  },
  test: {
    root: clientDir,
    environment: 'jsdom',
    setupFiles: [`${clientDir}test/setup.ts`],
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**', 'dist/**'],
    // The theme injects this style sheet as text, so tests need its real content.
    css: { include: [/tokens-light\.css/] },
  },
});
