import { describe, expect, it } from 'vitest';
import {
  knownTimeZones,
  validateProfile,
  zoneOffsetName,
  type ProfileValues,
} from './profile-rules';

const valid: ProfileValues = {
  name: 'Mara Quill',
  email: 'mara.quill@brindlecove.dev',
  avatarUrl: '',
  timezone: 'Asia/Bangkok',
};

describe('validateProfile', () => {
  it.each([
    ['a valid profile', {}, {}],
    ['an https avatar', { avatarUrl: ' https://cdn.example/a.png ' }, {}],
    ['an http avatar', { avatarUrl: 'http://cdn.example/a.png' }, {}],
    [
      'an ftp avatar',
      { avatarUrl: 'ftp://files.example/a.png' },
      { avatarUrl: 'Enter an http(s) URL, or leave empty to use initials' },
    ],
    [
      'an avatar without a scheme',
      { avatarUrl: 'cdn.example/a.png' },
      { avatarUrl: 'Enter an http(s) URL, or leave empty to use initials' },
    ],
    ['a blank name', { name: '   ' }, { name: 'Name is required' }],
    ['a name of 80 characters', { name: 'n'.repeat(80) }, {}],
    [
      'a name of 81 characters',
      { name: 'n'.repeat(81) },
      { name: 'Keep the name under 80 characters' },
    ],
    ['an empty email', { email: '' }, { email: 'Email is required' }],
    [
      'an email without a dot',
      { email: 'mara@brindlecove' },
      { email: 'Enter a valid email address' },
    ],
    ['an email with a blank', { email: 'ma ra@x.dev' }, { email: 'Enter a valid email address' }],
    ['no timezone', { timezone: '' }, { timezone: 'Pick a timezone' }],
  ])('judges %s', (_, change, errors) => {
    expect(validateProfile({ ...valid, ...change })).toEqual(errors);
  });
});

describe('time zones', () => {
  it('falls back to the common zones when the engine cannot list them', () => {
    const refusing = () => {
      throw new RangeError('Invalid key');
    };
    expect(knownTimeZones(refusing)).toContain('Asia/Bangkok');
    expect(knownTimeZones(() => [])).toHaveLength(12);
    expect(knownTimeZones(() => ['Europe/Oslo'])).toEqual(['Europe/Oslo']);
  });

  it('names the offset of a zone and nothing for an unknown zone', () => {
    const summer = new Date('2026-07-01T12:00:00Z');
    expect(zoneOffsetName('Asia/Bangkok', summer)).toBe('GMT+7');
    expect(zoneOffsetName('Mars/Olympus', summer)).toBe('');
  });
});
