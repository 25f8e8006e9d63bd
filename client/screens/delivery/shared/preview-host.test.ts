import { describe, expect, it } from 'vitest';
import { previewHost } from './preview-host';

describe('previewHost', () => {
  it.each([
    ['https://staging.orbisco.dev/app?x=1', 'staging.orbisco.dev'],
    ['http://localhost:8080/', 'localhost:8080'],
    ['staging.orbisco.dev/app', 'staging.orbisco.dev'],
    ['HTTPS://not a host/path', 'not a host'],
    ['orbisco', 'orbisco'],
    ['', null],
    [null, null],
  ])('%j has the host %j', (url, host) => {
    expect(previewHost(url)).toBe(host);
  });
});
