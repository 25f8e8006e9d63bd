import WebSocket from 'ws';
import type { PageWindow } from './page-window';
import { pollUntil } from './wait';

interface Target {
  type: string;
  url: string;
  webSocketDebuggerUrl?: string;
}

interface Reply {
  id?: number;
  result?: { result?: { value?: unknown }; exceptionDetails?: { text?: string } };
  error?: { message: string };
}

/**
 * A small DevTools protocol client for one page: enough to run a script in it. Chromium's own
 * automation stays out of the window until this attaches.
 */
export class DevToolsPage implements PageWindow {
  private nextId = 1;
  private readonly pending = new Map<number, (reply: Reply) => void>();

  private constructor(private readonly socket: WebSocket) {
    socket.on('message', (data: Buffer) => {
      const reply = JSON.parse(data.toString('utf8')) as Reply;
      if (reply.id === undefined) return;
      this.pending.get(reply.id)?.(reply);
      this.pending.delete(reply.id);
    });
  }

  /** Attaches to the first page whose address starts with `url` on the DevTools port. */
  static async attach(port: number, url: string): Promise<DevToolsPage> {
    const target = await pollUntil(
      'the app page among the DevTools targets',
      async () => {
        const targets = (await (
          await fetch(`http://127.0.0.1:${port}/json/list`)
        ).json()) as Target[];
        return targets.find((entry) => entry.type === 'page' && entry.url.startsWith(url));
      },
      (found) => found?.webSocketDebuggerUrl !== undefined,
    );
    const socket = new WebSocket(target!.webSocketDebuggerUrl!);
    await new Promise<void>((done, failed) => {
      socket.once('open', () => done());
      socket.once('error', failed);
    });
    return new DevToolsPage(socket);
  }

  async run<T>(body: string): Promise<T> {
    const id = this.nextId++;
    const reply = await new Promise<Reply>((done, failed) => {
      this.pending.set(id, done);
      this.socket.send(
        JSON.stringify({
          id,
          method: 'Runtime.evaluate',
          params: { expression: `(() => {${body}})()`, returnByValue: true, awaitPromise: true },
        }),
        (error) => error && failed(error),
      );
    });
    const thrown = reply.error?.message ?? reply.result?.exceptionDetails?.text;
    if (thrown) throw new Error(`the page script failed: ${thrown}`);
    return reply.result?.result?.value as T;
  }

  close(): void {
    this.socket.close();
  }
}
