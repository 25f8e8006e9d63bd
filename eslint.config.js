import js from '@eslint/js';
import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';
import importX from 'eslint-plugin-import-x';
import globals from 'globals';
import { readdirSync } from 'node:fs';

// Each screen area stands alone; what several areas show lives in screens/shared, the kit or core.
const screenAreas = readdirSync(new URL('./client/screens', import.meta.url), {
  withFileTypes: true,
})
  .filter((entry) => entry.isDirectory())
  .map((entry) => entry.name);
const screenAreaZones = screenAreas.map((area) => ({
  target: `./client/screens/${area}`,
  from: './client/screens',
  except: area === 'shared' ? ['./shared'] : [`./${area}`, './shared'],
}));

export default tseslint.config(
  { ignores: ['**/node_modules/**', '**/dist/**', 'build/**', 'host/**', 'bench/results/**'] },
  js.configs.recommended,
  ...tseslint.configs.recommendedTypeChecked,
  {
    languageOptions: {
      parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname },
      globals: { ...globals.browser, ...globals.node },
    },
    plugins: { 'import-x': importX },
    settings: {
      'import-x/resolver-next': [
        importX.createNodeResolver({ extensions: ['.ts', '.tsx', '.js'] }),
      ],
    },
    rules: {
      '@typescript-eslint/no-unused-vars': [
        'error',
        { argsIgnorePattern: '^_', varsIgnorePattern: '^_' },
      ],
      '@typescript-eslint/consistent-type-imports': 'error',
      'import-x/no-cycle': 'off',
    },
  },
  {
    files: ['client/**/*.{ts,tsx}'],
    plugins: { 'react-hooks': reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
      // Layers import one way: shell → screens → kit → core; screen areas never import each other.
      'import-x/no-restricted-paths': [
        'error',
        {
          zones: [
            {
              target: './client/core',
              from: ['./client/kit', './client/shell', './client/screens'],
            },
            { target: './client/kit', from: ['./client/shell', './client/screens'] },
            { target: './client/screens', from: './client/shell' },
            ...screenAreaZones,
          ],
        },
      ],
    },
  },
  {
    files: ['contract/**/*.ts', 'sandbox/src/**/*.ts'],
    rules: {
      // The contract is the bottom layer that client and sandbox share; the sandbox's server
      // code reaches the client only through it.
      'import-x/no-restricted-paths': [
        'error',
        {
          zones: [
            {
              target: './contract',
              from: ['./client', './sandbox', './e2e', './scripts', './bench'],
            },
            { target: './sandbox/src', from: './client' },
          ],
        },
      ],
    },
  },
  {
    files: ['**/*.js', '**/*.mjs'],
    ...tseslint.configs.disableTypeChecked,
  },
);
