const TEST_DEPLOYMENT_ID = 'dep_test_00000000';
const TEST_COMMIT = '91ac82f4';

export interface WebhookSample {
  readonly endpoint: string;
  /** As typed: the receiver verifies with exactly these bytes. */
  readonly secret: string;
  readonly registry: string;
  readonly image: string;
  /** Null while the project has not loaded. */
  readonly projectSlug: string | null;
}

/** The sample deployment body a receiver gets, ending with a line feed. */
export function samplePayloadBody({ registry, image, projectSlug }: WebhookSample): string {
  const project = projectSlug ?? 'app';
  const payload = {
    deployment_id: TEST_DEPLOYMENT_ID,
    project_id: project,
    environment: 'production',
    commit_sha: TEST_COMMIT,
    branch: 'main',
    artifact: {
      type: 'docker',
      registry,
      image: image.trim() !== '' ? image : `corvane/${project}`,
      tag: TEST_COMMIT,
    },
    triggered_by: 'Vantor Tarnhold (test payload)',
  };
  return `${JSON.stringify(payload, null, 2)}\n`;
}

const hex = (bytes: ArrayBuffer) =>
  Array.from(new Uint8Array(bytes), (byte) => byte.toString(16).padStart(2, '0')).join('');

/** "sha256=" and the HMAC-SHA256 of the body under the secret, in lower-case hexadecimal. */
export async function signBody(secret: string, body: string): Promise<string> {
  const subtle = globalThis.crypto?.subtle;
  if (!subtle) throw new Error('This window cannot compute HMAC signatures.');
  const encoder = new TextEncoder();
  const key = await subtle.importKey(
    'raw',
    encoder.encode(secret),
    { name: 'HMAC', hash: 'SHA-256' },
    false,
    ['sign'],
  );
  return `sha256=${hex(await subtle.sign('HMAC', key, encoder.encode(body)))}`;
}

export interface SignedRequest {
  readonly requestLine: string;
  readonly headers: readonly (readonly [string, string])[];
  readonly body: string;
}

/** The exact request a receiver would get, signed here and sent nowhere. */
export async function signedSampleRequest(sample: WebhookSample): Promise<SignedRequest> {
  const url = new URL(sample.endpoint.trim());
  const body = samplePayloadBody(sample);
  return {
    requestLine: `POST ${url.pathname}${url.search} HTTP/1.1`,
    headers: [
      ['Host', url.host],
      ['Content-Type', 'application/json'],
      ['Content-Length', String(new TextEncoder().encode(body).length)],
      ['User-Agent', 'Vantor-Tarnhold-Deployer/1.0'],
      ['X-Vantor-Event', 'deployment.production'],
      ['X-Vantor-Delivery', TEST_DEPLOYMENT_ID],
      ['X-Vantor-Signature-256', await signBody(sample.secret, body)],
    ],
    body,
  };
}

export function requestText({ requestLine, headers, body }: SignedRequest): string {
  const headerLines = headers.map(([name, value]) => `${name}: ${value}`);
  return [requestLine, ...headerLines, '', body].join('\n');
}
