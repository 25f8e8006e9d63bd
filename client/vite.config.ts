import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import type { Plugin } from 'vite';
import { defineConfig } from 'vitest/config';
import { readBuildSettings } from './build-settings';

const clientDir = fileURLToPath(new URL('.', import.meta.url));
const contractDir = fileURLToPath(new URL('../contract', import.meta.url));

// The diff colouring loads the code-editor library's language definitions; their one import of
// the library's editor goes to a small stand-in, so that the editor is never bundled.
function languageDefinitionsWithoutEditor(): Plugin {
  const standIn = `${clientDir}screens/shared/syntax/library-editor-stand-in.ts`;
  return {
    name: 'language-definitions-without-editor',
    enforce: 'pre',
    resolveId(source, importer) {
      const fromDefinition = importer?.includes('/monaco-editor/esm/vs/languages/definitions/');
      return fromDefinition && source.endsWith('/editor/editor.api.js') ? standIn : null;
    },
  };
}

export default defineConfig({
  root: `${clientDir}assets`,
  plugins: [react(), tailwindcss(), languageDefinitionsWithoutEditor()],
  define: {
    __BUILD_SETTINGS__: JSON.stringify(readBuildSettings()),
  },
  server: { port: 1420, strictPort: true, fs: { allow: [clientDir, contractDir] } },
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
    // Room for the longer waits of test/setup.ts.
    testTimeout: 20_000,
    // The theme injects this style sheet as text, so tests need its real content.
    css: { include: [/tokens-light\.css/] },
  },
});
