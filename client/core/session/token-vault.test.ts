import { afterEach, describe, expect, it, vi } from 'vitest';
import { createCredentialStoreVault, type Invoke } from './token-vault';

afterEach(() => {
  vi.restoreAllMocks();
});

describe('the credential store vault', () => {
  it('keeps both tokens under one key and forgets them on null', async () => {
    const invoke = vi.fn<Invoke>(() => Promise.resolve(null));
    const vault = createCredentialStoreVault(invoke);
    await vault.save({ accessToken: 'a1', refreshToken: 'r1' });
    await vault.save(null);
    expect(invoke.mock.calls).toEqual([
      [
        'plugin:secrets|set',
        { key: 'session', value: '{"access_token":"a1","refresh_token":"r1"}' },
      ],
      ['plugin:secrets|delete', { key: 'session' }],
    ]);
  });

  it.each([
    ['nothing stored', null, null],
    [
      'a stored session',
      '{"access_token":"a1","refresh_token":"r1"}',
      { accessToken: 'a1', refreshToken: 'r1' },
    ],
    ['text that is not JSON', 'a1;r1', null],
    ['JSON without the refresh token', '{"access_token":"a1"}', null],
    ['a value that is not text', 42, null],
  ])('loads %s', async (_name, answer, expected) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const vault = createCredentialStoreVault(() => Promise.resolve(answer));
    expect(await vault.load()).toEqual(expected);
  });

  it('sends a sign-out after the sign-in before it, however the host orders its answers', async () => {
    const finished: string[] = [];
    const invoke: Invoke = (command) =>
      new Promise((resolve) => {
        // The first command is the slowest.
        setTimeout(
          () => {
            finished.push(command);
            resolve(null);
          },
          command.endsWith('set') ? 20 : 1,
        );
      });
    const vault = createCredentialStoreVault(invoke);
    await Promise.all([vault.save({ accessToken: 'a', refreshToken: 'r' }), vault.save(null)]);
    expect(finished).toEqual(['plugin:secrets|set', 'plugin:secrets|delete']);
  });

  it('warns once and carries on in memory when the host lacks the commands', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const vault = createCredentialStoreVault(() =>
      Promise.reject(new Error('plugin secrets not found')),
    );
    expect(await vault.load()).toBeNull();
    await vault.save({ accessToken: 'a1', refreshToken: 'r1' });
    await vault.save(null);
    expect(warn).toHaveBeenCalledTimes(1);
    expect(JSON.stringify(warn.mock.calls)).not.toContain('a1');
  });

  // A keyring that is locked, or whose unlock was declined, refuses; the tokens then live in
  // this window alone, until the keyring answers again.
  it('says whether the session is remembered after each load and save', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    let refuse = true;
    const vault = createCredentialStoreVault(() =>
      refuse ? Promise.reject(new Error('the Secret Service refused')) : Promise.resolve(null),
    );
    expect(vault.remembersSession()).toBe(true);
    await vault.load();
    expect(vault.remembersSession()).toBe(false);
    refuse = false;
    await vault.save({ accessToken: 'a1', refreshToken: 'r1' });
    expect(vault.remembersSession()).toBe(true);
  });
});
