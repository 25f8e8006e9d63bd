import { createHmac } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { requestText, samplePayloadBody, signedSampleRequest } from './webhook-request';

const sample = {
  endpoint: 'https://receiver.example:8443/hooks/deploy?team=core',
  secret: 'whsec_0123456789abcdef',
  registry: 'registry.example',
  image: '',
  projectSlug: 'orbisco',
};

describe('the sample webhook request', () => {
  it('builds the body with its members in order, ending with a line feed', () => {
    const body = samplePayloadBody(sample);
    expect(body.endsWith('}\n')).toBe(true);
    expect(Object.keys(JSON.parse(body) as object)).toEqual([
      'deployment_id',
      'project_id',
      'environment',
      'commit_sha',
      'branch',
      'artifact',
      'triggered_by',
    ]);
    expect(body).toContain('\n  "artifact": {\n    "type": "docker",');
  });

  it.each([
    ['the project slug', { image: '', projectSlug: 'orbisco' }, 'corvane/orbisco', 'orbisco'],
    ['"app" while the project loads', { image: '', projectSlug: null }, 'corvane/app', 'app'],
    ['the typed image', { image: 'ghcr.io/x/y', projectSlug: 'orbisco' }, 'ghcr.io/x/y', 'orbisco'],
    [
      'the slug for a blank image',
      { image: '   ', projectSlug: 'orbisco' },
      'corvane/orbisco',
      'orbisco',
    ],
  ])('names the image after %s', (_case, overrides, image, project) => {
    const body = JSON.parse(samplePayloadBody({ ...sample, ...overrides })) as {
      project_id: string;
      artifact: { image: string; registry: string; tag: string };
    };
    expect(body.project_id).toBe(project);
    expect(body.artifact).toEqual({
      type: 'docker',
      registry: 'registry.example',
      image,
      tag: '91ac82f4',
    });
  });

  it('signs the exact body with the secret as typed and counts its bytes with the line feed', async () => {
    // A secret with blanks is signed as typed; a multi-byte image makes bytes differ from characters.
    const input = { ...sample, secret: ' whsec_0123456789abcdef ', image: 'corvane/ørbisco' };
    const request = await signedSampleRequest(input);
    const expected = createHmac('sha256', input.secret).update(request.body).digest('hex');
    expect(request.headers).toEqual([
      ['Host', 'receiver.example:8443'],
      ['Content-Type', 'application/json'],
      ['Content-Length', String(Buffer.byteLength(request.body, 'utf8'))],
      ['User-Agent', 'Vantor-Tarnhold-Deployer/1.0'],
      ['X-Vantor-Event', 'deployment.production'],
      ['X-Vantor-Delivery', 'dep_test_00000000'],
      ['X-Vantor-Signature-256', `sha256=${expected}`],
    ]);
    expect(Buffer.byteLength(request.body, 'utf8')).toBe(request.body.length + 1);
    expect(request.requestLine).toBe('POST /hooks/deploy?team=core HTTP/1.1');
  });

  it('gives a host without a port and a bare path', async () => {
    const request = await signedSampleRequest({ ...sample, endpoint: 'https://r.example' });
    expect(request.requestLine).toBe('POST / HTTP/1.1');
    expect(request.headers[0]).toEqual(['Host', 'r.example']);
  });

  it('writes the request line, the headers, an empty line and the body', async () => {
    const request = await signedSampleRequest(sample);
    const lines = requestText(request).split('\n');
    expect(lines[0]).toBe(request.requestLine);
    expect(lines[1]).toBe('Host: receiver.example:8443');
    expect(lines[8]).toBe('');
    expect(lines.slice(9).join('\n')).toBe(request.body);
    expect(requestText(request)).not.toContain(sample.secret);
  });
});
