import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { brotliCompressSync, constants } from 'node:zlib';
import type { Account } from '../../sandbox/src/settings';
import { launchChromium, playwrightPage, WINDOW_SIZE } from './chromium-window';
import { describeScreen, openPullRequestList, waitForSignInScreen } from './page-window';

interface ManifestChunk {
  file: string;
  isDynamicEntry?: boolean;
}

export interface BuiltFile {
  file: string;
  rawBytes: number;
  /** Compressed as the host stores it: quality 11, the largest window. */
  brotliBytes: number;
}

export interface LoadedFiles {
  jsBrotliBytes: number;
  cssBrotliBytes: number;
  jsRawBytes: number;
  cssRawBytes: number;
  files: BuiltFile[];
}

export interface BundleResult {
  signIn: LoadedFiles;
  /** Everything loaded from the start until the list screen is shown. */
  pullRequestList: LoadedFiles;
  listScreen: string;
  lazyChunks: number;
  largestLazyChunk: BuiltFile | null;
}

function builtFile(clientDir: string, file: string): BuiltFile {
  const bytes = readFileSync(join(clientDir, file));
  const compressed = brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
  return { file, rawBytes: bytes.length, brotliBytes: compressed.length };
}

function summarise(clientDir: string, paths: Set<string>): LoadedFiles {
  const files = [...paths].sort().map((path) => builtFile(clientDir, path.slice(1)));
  const sum = (extension: string, field: 'rawBytes' | 'brotliBytes') =>
    files
      .filter((entry) => entry.file.endsWith(extension))
      .reduce((total, entry) => total + entry[field], 0);
  return {
    jsBrotliBytes: sum('.js', 'brotliBytes'),
    cssBrotliBytes: sum('.css', 'brotliBytes'),
    jsRawBytes: sum('.js', 'rawBytes'),
    cssRawBytes: sum('.css', 'rawBytes'),
    files,
  };
}

/**
 * The scripts and style sheets Chromium actually requests for the sign-in screen and then
 * for the pull request list, sized as the host stores them; and the largest chunk that is
 * only loaded on demand, from the build's manifest.
 */
export async function measureBundle(
  origin: string,
  clientDir: string,
  manifestFile: string,
  account: Account,
): Promise<BundleResult> {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: WINDOW_SIZE });
    const requested = new Set<string>();
    page.on('request', (request) => {
      const url = new URL(request.url());
      if (url.origin === origin && /\.(js|css)$/.test(url.pathname)) requested.add(url.pathname);
    });
    await page.goto(`${origin}/`);
    const view = playwrightPage(page);
    await waitForSignInScreen(view);
    const signIn = summarise(clientDir, requested);
    const screen = await openPullRequestList(view, account);
    // The screen's on-demand chunks may still be on their way after the first rows.
    await delay(2_000);
    const pullRequestList = summarise(clientDir, requested);

    const manifest = JSON.parse(readFileSync(manifestFile, 'utf8')) as Record<
      string,
      ManifestChunk
    >;
    const lazy = Object.values(manifest)
      .filter((chunk) => chunk.isDynamicEntry)
      .map((chunk) => builtFile(clientDir, chunk.file));
    const largestLazyChunk = lazy.reduce<BuiltFile | null>(
      (largest, chunk) => (largest && largest.brotliBytes >= chunk.brotliBytes ? largest : chunk),
      null,
    );
    return {
      signIn,
      pullRequestList,
      listScreen: describeScreen(screen),
      lazyChunks: lazy.length,
      largestLazyChunk,
    };
  } finally {
    await browser.close();
  }
}
