// Renders the product icon set from icon.html with Debian's Chromium: the PNGs the window, the
// desktop entry and the package use, and the ICO file. Run once after changing the design:
//   node host/data/icons/render.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';

const here = fileURLToPath(new URL('.', import.meta.url));
const require = createRequire(import.meta.url);
const font = readFileSync(require.resolve('@fontsource/inter/files/inter-latin-600-normal.woff2'));

const SIZES = [32, 128, 256];
const MASTER = 1024;

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const page = await browser.newPage({ viewport: { width: MASTER, height: MASTER } });
await page.setContent(
  readFileSync(`${here}icon.html`, 'utf8').replace('FONT_DATA', font.toString('base64')),
);
await page.evaluate(() => document.fonts.ready);
const pngs = new Map();
for (const size of [...SIZES, MASTER]) {
  await page.setViewportSize({ width: size, height: size });
  const png = await page.screenshot({ omitBackground: true });
  pngs.set(size, png);
  writeFileSync(`${here}${size === MASTER ? 'icon-master' : `icon-${size}`}.png`, png);
}
await browser.close();

// An ICO file whose entries are PNG images, as every Windows version since Vista reads.
const entries = SIZES.map((size) => pngs.get(size));
const header = Buffer.alloc(6 + 16 * entries.length);
header.writeUInt16LE(0, 0);
header.writeUInt16LE(1, 2);
header.writeUInt16LE(entries.length, 4);
let offset = header.length;
entries.forEach((png, index) => {
  const size = SIZES[index];
  const at = 6 + 16 * index;
  header.writeUInt8(size >= 256 ? 0 : size, at);
  header.writeUInt8(size >= 256 ? 0 : size, at + 1);
  header.writeUInt16LE(1, at + 4);
  header.writeUInt16LE(32, at + 6);
  header.writeUInt32LE(png.length, at + 8);
  header.writeUInt32LE(offset, at + 12);
  offset += png.length;
});
writeFileSync(`${here}icon.ico`, Buffer.concat([header, ...entries]));
