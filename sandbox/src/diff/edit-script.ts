import { Rng } from '../data/prng';
import { CODE_SAMPLES, type CodeSample } from './code-samples';
import type { DiffRecipe } from './diff-recipe';

/** One line of a change: kept (' '), removed ('-') or added ('+'). */
export interface EditLine {
  op: ' ' | '-' | '+';
  text: string;
}

function linesOf(text: string): string[] {
  const lines = text.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  return lines;
}

/** The change a recipe describes, as a full-file edit script. */
export function editScriptOf(recipe: DiffRecipe): EditLine[] {
  const rng = new Rng(recipe.seed);
  if (recipe.source === 'binary') return [];
  const lines =
    recipe.source === 'fixtures'
      ? fixtureLines(rng, recipe.size)
      : recipe.source === 'lockfile'
        ? lockfileLines(rng, recipe.size)
        : linesOf(CODE_SAMPLES[recipe.source].base);

  switch (recipe.status) {
    case 'added':
      return lines.map((text) => ({ op: '+', text }));
    case 'deleted':
      return lines.map((text) => ({ op: '-', text }));
    case 'renamed':
    case 'copied':
      // Most moves carry no edit at all.
      if (rng.chance(0.6)) return lines.map((text) => ({ op: ' ', text }));
      return editedLines(lines, recipe, rng);
    case 'modified':
      return editedLines(lines, recipe, rng);
  }
}

function editedLines(lines: string[], recipe: DiffRecipe, rng: Rng): EditLine[] {
  if (recipe.source === 'fixtures' || recipe.source === 'lockfile') {
    return regenerated(lines, rng, recipe.source);
  }
  const sample = CODE_SAMPLES[recipe.source as keyof typeof CODE_SAMPLES];
  const script: EditLine[] = lines.map((text) => ({ op: ' ', text }));
  const edits = rng.int(1, 3);
  for (let i = 0; i < edits; i++) {
    const edit = rng.weighted<(s: EditLine[], c: CodeSample, r: Rng) => void>([
      [renameIdentifier, 3],
      [insertBlock, 3],
      [deleteLines, 2],
      [changeNumber, 2],
    ]);
    edit(script, sample, rng);
  }
  return groupChanges(script);
}

function renameIdentifier(script: EditLine[], sample: CodeSample, rng: Rng): void {
  const [from, to] = rng.pick(sample.renames);
  for (let i = script.length - 1; i >= 0; i--) {
    const line = script[i];
    if (line?.op !== ' ' || !line.text.includes(from)) continue;
    script.splice(
      i,
      1,
      { op: '-', text: line.text },
      { op: '+', text: line.text.split(from).join(to) },
    );
  }
}

function insertBlock(script: EditLine[], sample: CodeSample, rng: Rng): void {
  const block = linesOf(rng.pick(sample.extras));
  // Insert after a line that closes a statement or block, as a person would.
  const anchors = script
    .map((line, index) => ({ line, index }))
    .filter(({ line, index }) => line.op === ' ' && index > 2 && /[;{})\]:,]$|^$/.test(line.text));
  const at = anchors.length > 0 ? rng.pick(anchors).index + 1 : script.length;
  script.splice(at, 0, ...block.map((text) => ({ op: '+' as const, text })));
}

function deleteLines(script: EditLine[], _sample: CodeSample, rng: Rng): void {
  const candidates = script
    .map((line, index) => ({ line, index }))
    .filter(({ line, index }) => line.op === ' ' && index > 3 && line.text.trim() !== '');
  if (candidates.length === 0) return;
  const start = rng.pick(candidates).index;
  const count = rng.int(1, 3);
  for (let i = start; i < Math.min(script.length, start + count); i++) {
    const line = script[i];
    if (line?.op === ' ') line.op = '-';
  }
}

function changeNumber(script: EditLine[], _sample: CodeSample, rng: Rng): void {
  const candidates = script
    .map((line, index) => ({ line, index }))
    .filter(({ line }) => line.op === ' ' && /\b\d+\b/.test(line.text));
  if (candidates.length === 0) return;
  const { line, index } = rng.pick(candidates);
  const changed = line.text.replace(/\b(\d+)\b/, (digits) =>
    String(Number(digits) + rng.int(1, 9)),
  );
  script.splice(index, 1, { op: '-', text: line.text }, { op: '+', text: changed });
}

/** Puts every removal of a change run before its additions, as unified diffs show them. */
function groupChanges(script: EditLine[]): EditLine[] {
  const grouped: EditLine[] = [];
  let removed: EditLine[] = [];
  let added: EditLine[] = [];
  const flush = () => {
    grouped.push(...removed, ...added);
    removed = [];
    added = [];
  };
  for (const line of script) {
    if (line.op === '-') removed.push(line);
    else if (line.op === '+') added.push(line);
    else {
      flush();
      grouped.push(line);
    }
  }
  flush();
  return grouped;
}

const CURRENCIES = ['EUR', 'USD', 'GBP', 'SEK', 'CHF'];
const FIXTURE_STATES = ['settled', 'pending', 'refunded', 'disputed', 'voided'];

function fixtureRow(rng: Rng, index: number): string {
  const id = `fx_${String(index).padStart(6, '0')}`;
  return `  { id: '${id}', customer: 'cus_${rng.hex(10)}', currency: '${rng.pick(CURRENCIES)}', amountMinor: ${rng.int(100, 250_000)}, status: '${rng.pick(FIXTURE_STATES)}' },`;
}

/** A generated TypeScript fixture module of about `size` lines. */
function fixtureLines(rng: Rng, size: number): string[] {
  const rows = Math.max(1, size - 4);
  const lines = [
    '// Generated by scripts/generate-fixtures.ts. Do not edit by hand.',
    "import type { PaymentFixture } from './payment-fixture';",
    '',
    'export const paymentFixtures: PaymentFixture[] = [',
  ];
  for (let i = 0; i < rows; i++) lines.push(fixtureRow(rng, i));
  lines.push('];');
  return lines;
}

const PACKAGES = ['react', 'zod', 'pino', 'vite', 'undici', 'esbuild', 'postcss', 'rollup', 'pg'];

/** A generated package lock of about `size` lines. */
function lockfileLines(rng: Rng, size: number): string[] {
  const lines = [
    '{',
    '  "name": "@brindlecove/orbisco",',
    '  "lockfileVersion": 3,',
    '  "packages": {',
  ];
  let index = 0;
  while (lines.length < size - 2) {
    const name = `${rng.pick(PACKAGES)}-${rng.hex(4)}-${index++}`;
    lines.push(
      `    "node_modules/${name}": {`,
      `      "version": "${rng.int(0, 9)}.${rng.int(0, 40)}.${rng.int(0, 20)}",`,
      `      "resolved": "https://registry.npmjs.org/${name}/-/${name}.tgz",`,
      `      "integrity": "sha512-${rng.hex(40)}"`,
      '    },',
    );
  }
  lines.push('  }', '}');
  return lines;
}

/** A regenerated file: scattered runs of changed, new and dropped rows. */
function regenerated(lines: string[], rng: Rng, source: 'fixtures' | 'lockfile'): EditLine[] {
  const script: EditLine[] = [];
  let i = 0;
  while (i < lines.length) {
    const text = lines[i] as string;
    const editable = i < lines.length - 2 && /amountMinor|"version"/.test(text);
    if (!editable || !rng.chance(0.12)) {
      script.push({ op: ' ', text });
      i++;
      continue;
    }
    // A lock file changes one version line at a time; fixture rows change in runs.
    const run = source === 'lockfile' ? 1 : Math.min(rng.int(1, 4), lines.length - 2 - i);
    const kind =
      source === 'lockfile'
        ? 'change'
        : rng.weighted([
            ['change', 6],
            ['insert', 2],
            ['delete', 1],
          ] as const);
    const removed = lines.slice(i, i + run);
    if (kind !== 'insert')
      script.push(...removed.map((line) => ({ op: '-' as const, text: line })));
    if (kind === 'insert')
      script.push(...removed.map((line) => ({ op: ' ' as const, text: line })));
    if (kind !== 'delete') {
      for (const line of removed) script.push({ op: '+', text: changedRow(line, rng, source) });
    }
    i += run;
  }
  return script;
}

function changedRow(line: string, rng: Rng, source: 'fixtures' | 'lockfile'): string {
  if (source === 'fixtures') {
    return line
      .replace(/amountMinor: \d+/, `amountMinor: ${rng.int(100, 250_000)}`)
      .replace(/status: '\w+'/, `status: '${rng.pick(FIXTURE_STATES)}'`);
  }
  return line
    .replace(
      /"version": "[\d.]+"/,
      `"version": "${rng.int(0, 9)}.${rng.int(0, 40)}.${rng.int(0, 20)}"`,
    )
    .replace(/sha512-\w+/, `sha512-${rng.hex(40)}`);
}
