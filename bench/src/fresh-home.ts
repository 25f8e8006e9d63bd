import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export interface FreshHome {
  readonly path: string;
  /** HOME and the XDG folders pointing into it: a first start with nothing kept. */
  readonly env: Record<string, string>;
  remove(): void;
}

export function freshHome(label: string): FreshHome {
  const path = mkdtempSync(join(tmpdir(), `vantor-bench-${label}-`));
  return {
    path,
    env: {
      HOME: path,
      XDG_DATA_HOME: join(path, 'data'),
      XDG_CACHE_HOME: join(path, 'cache'),
      XDG_CONFIG_HOME: join(path, 'config'),
    },
    remove: () => rmSync(path, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 }),
  };
}
