import { describe, expect, it } from 'vitest';
import { openableUrl, previewHost } from './preview-host';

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

describe('openableUrl', () => {
  it.each([
    ['https://staging.orbisco.dev/app', 'https://staging.orbisco.dev/app'],
    [' HTTP://localhost:8080/ ', 'HTTP://localhost:8080/'],
    ['javascript:alert(1)', null],
    ['file:///etc/passwd', null],
    ['staging.orbisco.dev', null],
    ['https://', null],
    [null, null],
  ])('%j opens %j', (url, opened) => {
    expect(openableUrl(url)).toBe(opened);
  });
});
