import { describe, expect, it } from 'vitest';
import { ApiError } from '../../../core/api';
import { healthDetail, updateOutcome, webViewEngine } from './about-facts';

describe('webViewEngine', () => {
  it.each([
    [
      'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Safari/537.36 Edg/124.0.2478.51',
      'WebView2 (Chromium 124.0.2478.51)',
    ],
    [
      'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/131.0.0.0 Safari/537.36',
      'Chromium 131.0.0.0',
    ],
    [
      'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15',
      'WebKit 17.0',
    ],
    ['Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0', 'Gecko 128.0'],
    ['Mozilla/5.0 AppleWebKit Chrome/ Safari', 'Chromium ?'],
    ['Mozilla/5.0 AppleWebKit/605.1.15 Safari/605.1.15', 'Unknown engine'],
    ['curl/8.5.0', 'Unknown engine'],
    ['', 'Unknown'],
    [null, 'Unknown'],
  ])('reads %j as %s', (agent, engine) => {
    expect(webViewEngine(agent)).toBe(engine);
  });
});

describe('updateOutcome', () => {
  it.each([
    [{ version: '0.1.0' }, 'success', 'You are on the latest stable build (0.1.0).'],
    [
      { version: '0.2.0' },
      'accent',
      'Version 0.2.0 is available on the stable channel. Restart Vantor Tarnhold to install it.',
    ],
    [
      { error: new ApiError('UNAVAILABLE', 'The API is resting.', 503) },
      'warning',
      'Update check failed: The API is resting.',
    ],
    [{ error: new TypeError('boom') }, 'warning', 'The update service could not be reached.'],
  ])('reports %j', (answer, tone, text) => {
    expect(updateOutcome('0.1.0', 'Stable', answer)).toEqual({ tone, text });
  });
});

it('describes a healthy API with its uptime', () => {
  expect(healthDetail({ status: 'ok', version: '1.4.2', store: 'memory', uptime_s: 3725 })).toBe(
    'ok · API 1.4.2 · store memory · up 1h 02m',
  );
});
