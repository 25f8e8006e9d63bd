import type { RunningHost } from './host';

export type Outcome = { ok: true; value: unknown } | { ok: false; error: unknown };

/** Invokes a command through the injected bridge and reports how it settled. */
const invokeFromPage = `
  const [command, args, done] = arguments;
  window.__VANTOR_HOST__.invoke(command, args).then(
    (value) => done({ ok: true, value }),
    (error) => done({ ok: false, error: String(error) }),
  );
`;

export function invoke(host: RunningHost, command: string, args: object = {}): Promise<Outcome> {
  return host.session.executeAsync<Outcome>(invokeFromPage, [command, args]);
}
