import { execFile } from 'node:child_process';
import { fileURLToPath } from 'node:url';

/** One node of the tree that assistive technology reads, by its AT-SPI role and name. */
export interface AccessibleNode {
  readonly role: string;
  readonly name: string;
  readonly children: readonly AccessibleNode[];
}

const reader = fileURLToPath(new URL('./accessibility-tree.py', import.meta.url));

/**
 * The accessibility tree of the process `pid` as the AT-SPI registry on `busAddress` shows it,
 * or null while that process has not registered. Debian's python3 carries the AT-SPI bindings.
 */
export function readAccessibilityTree(
  pid: number,
  busAddress: string,
): Promise<AccessibleNode | null> {
  return new Promise((done, failed) => {
    execFile(
      '/usr/bin/python3',
      [reader, String(pid)],
      { env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: busAddress }, timeout: 20_000 },
      (error, stdout, stderr) => {
        if (error)
          failed(new Error(`reading the accessibility tree failed: ${stderr || error.message}`));
        else done(JSON.parse(stdout) as AccessibleNode | null);
      },
    );
  });
}

/** Every node of the tree, depth first, for which `matches` holds. */
export function findNodes(
  tree: AccessibleNode | null,
  matches: (node: AccessibleNode) => boolean,
): AccessibleNode[] {
  if (tree === null) return [];
  return [
    ...(matches(tree) ? [tree] : []),
    ...tree.children.flatMap((child) => findNodes(child, matches)),
  ];
}
