import { spawn, type ChildProcess, type SpawnOptions } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { setTimeout as delay } from 'node:timers/promises';

/** A process this run started, with the moment it was started on the wall clock. */
export interface Started {
  readonly child: ChildProcess;
  readonly pid: number;
  /** Date.now() just before the process was created. */
  readonly startedAt: number;
  readonly exited: Promise<void>;
}

/** Ids of the programs started and not yet seen to end, kept in the run's id file too. */
const running = new Set<number>();

function recordRunning(): void {
  const idFile = process.env.BENCH_PID_FILE;
  if (idFile) writeFileSync(idFile, [...running].map((pid) => `${pid}\n`).join(''));
}

/**
 * Starts a program and notes its id in the run's id file until it ends, so that run.sh can end
 * it should this script die first.
 */
export function start(command: string, args: string[], options: SpawnOptions): Started {
  const startedAt = Date.now();
  const child = spawn(command, args, options);
  const pid = child.pid;
  if (pid === undefined) {
    child.once('error', () => undefined);
    throw new Error(`could not start ${command}: is it installed?`);
  }
  running.add(pid);
  recordRunning();
  const exited = new Promise<void>((done) => {
    child.once('exit', () => {
      running.delete(pid);
      recordRunning();
      done();
    });
  });
  return { child, pid, startedAt, exited };
}

function parentOf(pid: number): number | undefined {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    // The name may hold spaces and parentheses; the fields after it do not.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return Number(fields[1]);
  } catch {
    return undefined;
  }
}

/** Every living process below `root`, children before grandchildren. */
export function descendants(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const pid = Number(name);
    const parent = parentOf(pid);
    if (parent === undefined) continue;
    children.set(parent, [...(children.get(parent) ?? []), pid]);
  }
  const found: number[] = [];
  const queue = [root];
  while (queue.length > 0) {
    for (const child of children.get(queue.shift()!) ?? []) {
      found.push(child);
      queue.push(child);
    }
  }
  return found;
}

export interface ProcessMemory {
  pid: number;
  name: string;
  pssKiB: number;
}

/** Proportional set size of one process, from its smaps_rollup; null once it has gone. */
export function memoryOf(pid: number): ProcessMemory | null {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const pss = /^Pss:\s+(\d+) kB$/m.exec(rollup);
    if (!pss) return null;
    const name = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
    return { pid, name, pssKiB: Number(pss[1]) };
  } catch {
    return null;
  }
}

/** The memory of a process and everything below it. */
export function treeMemory(root: number): ProcessMemory[] {
  return [root, ...descendants(root)]
    .map(memoryOf)
    .filter((entry): entry is ProcessMemory => entry !== null);
}

const alive = (pid: number) => existsSync(`/proc/${pid}`);

async function endProcess(pid: number, graceMs: number): Promise<void> {
  try {
    process.kill(pid, 'SIGTERM');
  } catch {
    return;
  }
  const end = Date.now() + graceMs;
  while (alive(pid) && Date.now() < end) await delay(50);
  if (alive(pid)) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // It ended just now.
    }
  }
}

/**
 * Ends a started program and whatever it started: the program first, so it can close its own
 * helpers, then any of them still running, each by the id seen below it.
 */
export async function stopTree(started: Started): Promise<void> {
  const below = descendants(started.pid);
  await endProcess(started.pid, 5_000);
  await started.exited;
  for (const pid of below.reverse()) if (alive(pid)) await endProcess(pid, 2_000);
}
