import { afterEach, describe, expect, it } from 'vitest';
import { seededUser } from '../support/sandbox';
import {
  findNodes,
  readAccessibilityTree,
  type AccessibleNode,
} from './support/accessibility-tree';
import { launchHost, waitFor, type RunningHost } from './support/host';
import {
  desktopApiPort,
  portFree,
  startSandbox,
  type RunningSandbox,
} from './support/sandbox-process';

const named = (role: string, name: string | RegExp) => (node: AccessibleNode) =>
  node.role === role && (typeof name === 'string' ? node.name === name : name.test(node.name));

/** Reads the window's tree until `ready` holds for it, then gives it. */
async function treeOnce(host: RunningHost, what: string, ready: (tree: AccessibleNode) => boolean) {
  let tree: AccessibleNode | null = null;
  await waitFor(
    what,
    async () => {
      tree = await readAccessibilityTree(host.pid, host.busAddress);
      return tree !== null && ready(tree);
    },
    60_000,
  );
  return tree as unknown as AccessibleNode;
}

describe('what the window shows assistive technology', () => {
  let sandbox: RunningSandbox | undefined;

  afterEach(async () => {
    await sandbox?.stop();
    sandbox = undefined;
  });

  it('names the sign-in form’s fields and button and, once signed in, the main navigation', async () => {
    expect(
      await portFree(desktopApiPort),
      `port ${desktopApiPort} is taken; the embedded client reaches the sandbox only there`,
    ).toBe(true);
    sandbox = await startSandbox(desktopApiPort);
    const host = await launchHost({}, { accessibility: true });
    try {
      const signIn = await treeOnce(
        host,
        'the sign-in form in the accessibility tree',
        (tree) => findNodes(tree, named('push button', 'Sign in')).length > 0,
      );
      expect(findNodes(signIn, named('entry', 'Email'))).toHaveLength(1);
      expect(findNodes(signIn, named('password text', 'Password'))).toHaveLength(1);
      expect(findNodes(signIn, named('push button', 'Sign in'))).toHaveLength(1);

      const { session } = host;
      await session.type(await session.findElement('#login-email'), seededUser.email);
      await session.type(await session.findElement('#login-password'), seededUser.password);
      await session.click(await session.findElement('button[type="submit"]'));

      const sectionsOf = (tree: AccessibleNode) =>
        findNodes(tree, named('landmark', 'Sections')).flatMap((nav) =>
          findNodes(nav, (node) => node.role === 'link').map((link) => link.name),
        );
      const signedIn = await treeOnce(
        host,
        'the main navigation in the accessibility tree',
        (tree) => sectionsOf(tree).some((name) => name.startsWith('Settings')),
      );
      const links = sectionsOf(signedIn);
      for (const section of ['Dashboard', 'Projects', 'Pull Requests', 'Deployments', 'Settings']) {
        expect(
          links.some((name) => name.startsWith(section)),
          `${section} in ${links.join(', ')}`,
        ).toBe(true);
      }
    } finally {
      await host.stop();
    }
  });
});
