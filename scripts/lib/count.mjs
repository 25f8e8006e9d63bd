// Reads one suite's result file and prints "<passed> <failed>".
// Usage: node count.mjs <vitest|playwright|ctest> <file>
import { readFileSync } from 'node:fs';

const [kind, file] = process.argv.slice(2);
let passed = 0;
let failed = 0;
try {
  const text = readFileSync(file, 'utf8');
  if (kind === 'vitest') {
    const result = JSON.parse(text);
    passed = result.numPassedTests;
    // A file that fails to load or to set up counts as one failure even though none of its
    // tests failed (they did not run, or count as skipped).
    failed =
      result.numFailedTests +
      result.testResults.filter(
        (r) => r.status === 'failed' && !r.assertionResults.some((a) => a.status === 'failed'),
      ).length;
  } else if (kind === 'playwright') {
    const { stats } = JSON.parse(text);
    passed = stats.expected + stats.flaky;
    failed = stats.unexpected + (stats.expected + stats.unexpected + stats.flaky === 0 ? 1 : 0);
  } else if (kind === 'ctest') {
    const match = /(\d+)% tests passed, (\d+) tests failed out of (\d+)/.exec(text);
    if (match) {
      failed = Number(match[2]);
      passed = Number(match[3]) - failed;
    } else {
      failed = 1;
    }
  } else {
    throw new Error(`unknown kind ${kind}`);
  }
} catch (error) {
  console.error(`could not read results from ${file}: ${error.message}`);
  failed = Math.max(failed, 1);
}
console.log(`${passed} ${failed}`);
