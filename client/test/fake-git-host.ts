import { vi } from 'vitest';
import type { HostBridge } from '../core/bridge/host-bridge';

/** Answers one command: a value resolves it; a thrown error or a `HostRejection` rejects it. */
export type FakeCommand = (args: Record<string, unknown>) => unknown;

/** An answer that makes the host reject the command with `value`, which need not be an error. */
export class HostRejection {
  constructor(readonly value: unknown) {}
}

/**
 * Installs a desktop host whose git commands answer from `commands` (unknown ones reject with
 * the host's text), and which can send "git://progress" events to listeners. Call `remove`
 * after the test.
 */
export function installFakeGitHost(commands: Record<string, FakeCommand> = {}) {
  const callbacks = new Map<number, (data: unknown) => void>();
  const listeners = new Map<number, number>();
  let nextId = 1;
  const invoke = vi.fn(async (command: string, args: object = {}): Promise<unknown> => {
    const members = args as Record<string, unknown>;
    if (command === 'plugin:event|listen') {
      const eventId = nextId++;
      listeners.set(eventId, members.handler as number);
      return eventId;
    }
    if (command === 'plugin:event|unlisten') {
      listeners.delete(members.eventId as number);
      return null;
    }
    const answer = Object.hasOwn(commands, command) ? commands[command] : undefined;
    if (!answer) throw new Error(`Command ${command} not found`);
    const result = await answer(members);
    if (result instanceof HostRejection) {
      // The host rejects with plain values (texts, { code, message }), not only with errors.
      throw result.value;
    }
    return result;
  });
  const host = {
    invoke,
    transformCallback: (callback: (data: unknown) => void) => {
      const id = nextId++;
      callbacks.set(id, callback);
      return id;
    },
    unregisterCallback: (id: number) => callbacks.delete(id),
    metadata: { currentWindow: { label: 'main' } },
    os: { platform: 'linux' },
  };
  window.__VANTOR_HOST__ = host as unknown as HostBridge;
  return {
    invoke,
    /** The git commands sent so far, with their arguments. */
    gitCalls: () =>
      invoke.mock.calls.filter(([command]) => !command.startsWith('plugin:')) as [
        string,
        Record<string, unknown>,
      ][],
    /** Delivers a progress payload to every current listener. */
    emitProgress: (payload: unknown) => {
      for (const [eventId, handler] of listeners) {
        callbacks.get(handler)?.({ event: 'git://progress', id: eventId, payload });
      }
    },
    listenerCount: () => listeners.size,
    remove: () => {
      delete window.__VANTOR_HOST__;
    },
  };
}
