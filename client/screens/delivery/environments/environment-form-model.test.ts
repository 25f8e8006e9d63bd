import { describe, expect, it } from 'vitest';
import { environment } from '../../../test/environment-fixtures';
import {
  editedEnvironmentValues,
  effectiveSlug,
  effectiveUrl,
  environmentChanges,
  environmentFormErrors,
  newEnvironmentBody,
  newEnvironmentValues,
  parseHostname,
  PREVIEW_DOMAIN,
  slugError,
  slugFromName,
  type EnvironmentFormValues,
} from './environment-form-model';

const PROJECT = '6f1d2c1e-0000-4000-8000-000000000001';
const TARGET = '6f1d2c1e-0000-4000-8000-0000000000a1';
const DNS_RULE = 'is not a valid DNS label — letters, digits and inner hyphens only.';

const form = (overrides: Partial<EnvironmentFormValues> = {}): EnvironmentFormValues => ({
  ...newEnvironmentValues('main'),
  ...overrides,
});

describe('slug from a name', () => {
  it.each([
    ['Staging EU', 'staging-eu'],
    ['  Développement #3 ', 'developpement-3'],
    ['ﬁnance — Prod', 'finance-prod'],
    ['***', ''],
    ['a'.repeat(45), 'a'.repeat(40)],
    // Cut after 40 characters, ending in the hyphen that the slug rules then refuse.
    [`${'a'.repeat(39)} b`, `${'a'.repeat(39)}-`],
  ])('%j gives %j', (name, slug) => {
    expect(slugFromName(name)).toBe(slug);
  });
});

describe('the slug and URL of a new environment', () => {
  it('follow the name until their fields are touched', () => {
    const typed = form({ name: 'Staging EU' });
    expect(effectiveSlug(typed)).toBe('staging-eu');
    expect(effectiveUrl(typed)).toBe(`https://staging-eu.${PREVIEW_DOMAIN}`);

    const ownSlug = form({ name: 'Staging EU', slug: 'eu', slugTouched: true });
    expect(effectiveSlug(ownSlug)).toBe('eu');
    expect(effectiveUrl(ownSlug)).toBe(`https://eu.${PREVIEW_DOMAIN}`);

    const ownUrl = form({ name: 'Staging EU', url: '', urlTouched: true });
    expect(effectiveUrl(ownUrl)).toBe('');
  });

  it('has no URL while there is no slug', () => {
    expect(effectiveUrl(form({ name: '' }))).toBe('');
  });
});

describe('hostname parsing', () => {
  it.each([
    ['HTTP://Shop.Example.COM:8443/path/x', 'shop.example.com', 'https://shop.example.com:8443'],
    ['https://a.b/', 'a.b', 'https://a.b'],
    ['  orbisco.dev  ', 'orbisco.dev', 'https://orbisco.dev'],
    ['http://my-app.preview.example', 'my-app.preview.example', 'https://my-app.preview.example'],
  ])('%j routes as %s', (text, hostname, url) => {
    expect(parseHostname(text)).toEqual({ hostname, url, error: null });
  });

  it.each([
    ['', 'A hostname is required.'],
    ['https://', 'A hostname is required.'],
    [':80', 'A hostname is required.'],
    ['a.b:1:2', 'Only one port may be given.'],
    ['a.b:http', 'The port must be a number.'],
    ['a.b:', 'The port must be a number.'],
    ['a.b:123456', 'The port must be a number.'],
    ['localhost', 'Use a fully qualified hostname, e.g. orbisco.brindlecove.dev.'],
    ['-x.example.com', `"-x" ${DNS_RULE}`],
    ['a..b', `"" ${DNS_RULE}`],
    ['under_score.example', `"under_score" ${DNS_RULE}`],
    [`${'a'.repeat(64)}.example`, `"${'a'.repeat(64)}" ${DNS_RULE}`],
    [`${'a.'.repeat(127)}ab`, 'Hostnames are limited to 253 characters.'],
  ])('%j is refused: %s', (text, error) => {
    const parsed = parseHostname(text);
    expect(parsed.error).toBe(error);
    expect(parsed.url).toBeNull();
  });
});

describe('slug rules', () => {
  it.each([
    ['', 'A slug is required.'],
    ['a'.repeat(41), 'Use 40 characters or fewer.'],
    ['Eu', 'Lowercase letters, digits and single hyphens only, no leading or trailing hyphen.'],
    [
      'eu--west',
      'Lowercase letters, digits and single hyphens only, no leading or trailing hyphen.',
    ],
    ['eu-', 'Lowercase letters, digits and single hyphens only, no leading or trailing hyphen.'],
    ['www', '"www" is reserved by the platform.'],
    ['static', '"static" is reserved by the platform.'],
    ['staging', 'Another environment in this project already uses that slug.'],
    ['eu-west-2', null],
  ])('%j', (slug, error) => {
    expect(slugError(slug, ['staging', 'production'])).toBe(error);
  });
});

describe('form errors', () => {
  it('checks name, slug, URL and branch of a new environment', () => {
    expect(
      environmentFormErrors(
        form({ name: ' ', branch: ' ', url: 'nohost', urlTouched: true }),
        false,
        [],
      ),
    ).toEqual({
      name: 'A name is required.',
      slug: 'A slug is required.',
      url: 'Use a fully qualified hostname, e.g. orbisco.brindlecove.dev.',
      branch: 'Pick a branch to track.',
    });
  });

  it('accepts a blank URL and refuses a name over 60 characters', () => {
    const errors = environmentFormErrors(
      form({ name: 'n'.repeat(61), url: '  ', urlTouched: true }),
      false,
      [],
    );
    expect(errors.name).toBe('Use 60 characters or fewer.');
    expect(errors.url).toBeNull();
  });

  it('never checks the slug of an edited environment', () => {
    const values = editedEnvironmentValues(environment({ slug: 'www' }));
    expect(environmentFormErrors(values, true, ['www']).slug).toBeNull();
  });
});

describe('request bodies', () => {
  it('creates with the parsed address and leaves out a missing target and address', () => {
    expect(
      newEnvironmentBody(
        PROJECT,
        form({ name: ' Staging EU ', url: 'HTTP://EU.Example.com/x', urlTouched: true }),
      ),
    ).toEqual({
      project_id: PROJECT,
      name: 'Staging EU',
      slug: 'staging-eu',
      kind: 'development',
      branch: 'main',
      url: 'https://eu.example.com',
      auto_deploy: true,
      protected: false,
    });
    const bare = newEnvironmentBody(PROJECT, form({ name: 'x', url: '', urlTouched: true }));
    expect(bare).not.toHaveProperty('url');
    expect(bare).not.toHaveProperty('deployment_target_id');
    expect(newEnvironmentBody(PROJECT, form({ name: 'x', targetId: TARGET }))).toMatchObject({
      deployment_target_id: TARGET,
    });
  });

  it('edits without the slug, clearing a removed target and address', () => {
    const values = {
      ...editedEnvironmentValues(environment({ deployment_target_id: TARGET })),
      targetId: '__none__',
      url: '',
    };
    const changes = environmentChanges(values);
    expect(changes).not.toHaveProperty('slug');
    expect(changes).toMatchObject({ deployment_target_id: null, url: null });
  });

  it('starts an edit from the environment, with an empty address when it has none', () => {
    expect(
      editedEnvironmentValues(environment({ url: null, deployment_target_id: null })),
    ).toMatchObject({
      slugTouched: true,
      urlTouched: true,
      url: '',
      targetId: '__none__',
    });
  });
});
