import { describe, expect, it } from 'vitest';
import { settingsSections } from '../../core/routes';
import { resolveSettingsSection } from './settings-sections';

describe('resolveSettingsSection', () => {
  it.each([
    ['Members', 'organization'],
    ['org', 'organization'],
    ['general', 'profile'],
    ['ACCOUNT', 'profile'],
    ['integrations', 'github'],
    ['shortcuts', 'keyboard'],
    ['audit', 'security'],
    ['about', 'about'],
    ['Appearance', 'appearance'],
    ['nowhere', 'profile'],
    ['', 'profile'],
    [undefined, 'profile'],
    ['constructor', 'profile'],
    ['hasOwnProperty', 'profile'],
  ])('opens %j as %s', (param, id) => {
    expect(resolveSettingsSection(param).id).toBe(id);
  });

  it('opens a real section for every section that menus and the palette link to', () => {
    const opened = settingsSections.map((section) => resolveSettingsSection(section.id).label);
    expect(opened).toEqual([
      'Profile',
      'Appearance',
      'Profile',
      'Organization',
      'GitHub',
      'Notifications',
      'Keyboard',
      'About',
    ]);
  });
});
