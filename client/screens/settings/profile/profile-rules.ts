export interface ProfileValues {
  readonly name: string;
  readonly email: string;
  readonly avatarUrl: string;
  readonly timezone: string;
}

export type ProfileErrors = Partial<Record<keyof ProfileValues, string>>;

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const MAX_NAME_LENGTH = 80;

export function validateProfile(values: ProfileValues): ProfileErrors {
  const errors: ProfileErrors = {};
  const name = values.name.trim();
  if (name === '') errors.name = 'Name is required';
  else if (name.length > MAX_NAME_LENGTH) errors.name = 'Keep the name under 80 characters';
  const email = values.email.trim();
  if (email === '') errors.email = 'Email is required';
  else if (!EMAIL.test(email)) errors.email = 'Enter a valid email address';
  const avatar = values.avatarUrl.trim();
  if (avatar !== '' && !/^https?:\/\//.test(avatar)) {
    errors.avatarUrl = 'Enter an http(s) URL, or leave empty to use initials';
  }
  if (values.timezone.trim() === '') errors.timezone = 'Pick a timezone';
  return errors;
}

export function sameProfile(a: ProfileValues, b: ProfileValues): boolean {
  return (
    a.name === b.name &&
    a.email === b.email &&
    a.avatarUrl === b.avatarUrl &&
    a.timezone === b.timezone
  );
}

const FALLBACK_ZONES = [
  'UTC',
  'Asia/Bangkok',
  'Asia/Singapore',
  'Asia/Tokyo',
  'Asia/Kolkata',
  'Europe/London',
  'Europe/Berlin',
  'Europe/Paris',
  'America/New_York',
  'America/Chicago',
  'America/Los_Angeles',
  'Australia/Sydney',
] as const;

/** Every zone the engine knows, or a short list of common ones when it cannot list them. */
export function knownTimeZones(
  list: ((key: 'timeZone') => string[]) | undefined = Intl.supportedValuesOf,
): readonly string[] {
  try {
    const zones = list?.('timeZone');
    if (Array.isArray(zones) && zones.length > 0) return zones;
  } catch {
    // An engine without the list, or one that refuses the key.
  }
  return FALLBACK_ZONES;
}

/** The zone's offset as people write it, such as "GMT+7"; empty for a zone the engine refuses. */
export function zoneOffsetName(zone: string, at: Date = new Date()): string {
  try {
    const parts = new Intl.DateTimeFormat('en-US', {
      timeZone: zone,
      timeZoneName: 'shortOffset',
    }).formatToParts(at);
    return parts.find((part) => part.type === 'timeZoneName')?.value ?? '';
  } catch {
    return '';
  }
}
