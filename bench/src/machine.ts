import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { cpus, loadavg, release, totalmem } from 'node:os';

export interface Machine {
  cpu: string;
  cores: number;
  memoryMiB: number;
  kernel: string;
  system: string;
  webkitgtk: string;
  chromium: string;
  node: string;
  /** 1, 5 and 15 minute load averages when the run began: other work on the machine. */
  loadAverage: number[];
}

function firstMatch(file: string, pattern: RegExp): string {
  return pattern.exec(readFileSync(file, 'utf8'))?.[1]?.trim() ?? 'unknown';
}

/** The installed version of a Debian package. */
function packageVersion(name: string): string {
  try {
    return execFileSync('dpkg-query', ['-W', '-f', '${Version}', name], { encoding: 'utf8' });
  } catch {
    return 'not installed';
  }
}

export function describeMachine(): Machine {
  return {
    cpu: firstMatch('/proc/cpuinfo', /^model name\s*:(.*)$/m),
    cores: cpus().length,
    memoryMiB: Math.round(totalmem() / 2 ** 20),
    kernel: `Linux ${release()}`,
    system: firstMatch('/etc/os-release', /^PRETTY_NAME="?([^"\n]*)"?$/m),
    webkitgtk: packageVersion('libwebkit2gtk-4.1-0'),
    chromium: packageVersion('chromium'),
    node: process.version,
    loadAverage: loadavg().map((value) => Number(value.toFixed(2))),
  };
}
