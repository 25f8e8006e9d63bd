/** A small W3C WebDriver client over fetch: just the commands the desktop tests use. */

const ELEMENT_KEY = 'element-6066-11e4-a52e-4f735466cecf';

export interface ElementRef {
  [ELEMENT_KEY]: string;
}

export type PointerAction =
  | { type: 'pointerMove'; x: number; y: number; origin?: ElementRef | 'viewport' | 'pointer' }
  | { type: 'pointerDown' | 'pointerUp'; button: number }
  | { type: 'pause'; duration: number };

export class WebDriverError extends Error {
  constructor(
    readonly code: string,
    message: string,
  ) {
    super(`${code}: ${message}`);
    this.name = 'WebDriverError';
  }
}

async function request<T>(method: string, url: string, body?: unknown): Promise<T> {
  const response = await fetch(url, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    // A driver that lost its browser can hang; fail the command instead.
    signal: AbortSignal.timeout(60_000),
  });
  const reply = (await response.json()) as { value: T & { error?: string; message?: string } };
  if (!response.ok) {
    throw new WebDriverError(
      reply.value.error ?? String(response.status),
      reply.value.message ?? '',
    );
  }
  return reply.value;
}

export class WebDriverSession {
  private constructor(
    private readonly base: string,
    readonly id: string,
  ) {}

  static async create(driverUrl: string, capabilities: object = {}): Promise<WebDriverSession> {
    const value = await request<{ sessionId: string }>('POST', `${driverUrl}/session`, {
      capabilities: { alwaysMatch: capabilities },
    });
    return new WebDriverSession(driverUrl, value.sessionId);
  }

  private command<T>(method: string, path: string, body?: unknown): Promise<T> {
    return request<T>(method, `${this.base}/session/${this.id}${path}`, body);
  }

  url(): Promise<string> {
    return this.command('GET', '/url');
  }

  navigate(url: string): Promise<null> {
    return this.command('POST', '/url', { url });
  }

  /** Runs a function body in the page; `arguments` holds `args`. */
  execute<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.command('POST', '/execute/sync', { script, args });
  }

  /** Like execute, but the body reports by calling the last argument. */
  executeAsync<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.command('POST', '/execute/async', { script, args });
  }

  findElement(css: string): Promise<ElementRef> {
    return this.command('POST', '/element', { using: 'css selector', value: css });
  }

  click(element: ElementRef): Promise<null> {
    return this.command('POST', `/element/${element[ELEMENT_KEY]}/click`, {});
  }

  /** Types into the element with real key events, as a user would. */
  type(element: ElementRef, text: string): Promise<null> {
    return this.command('POST', `/element/${element[ELEMENT_KEY]}/value`, { text });
  }

  async pointer(actions: PointerAction[]): Promise<void> {
    await this.command('POST', '/actions', {
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }],
    });
    await this.command('DELETE', '/actions');
  }

  closeWindow(): Promise<string[]> {
    return this.command('DELETE', '/window');
  }
}
