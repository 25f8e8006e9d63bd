import { useEffect, useRef, type ComponentType } from 'react';
import { Link, useParams } from 'react-router';
import { routes } from '../../core/routes';
import { cx, focusRing } from '../../kit';
import { AboutSection } from './about/about-section';
import { AppearanceSection } from './appearance/appearance-section';
import { GitSection } from './git/git-section';
import { GithubSection } from './github/github-section';
import { KeyboardSection } from './keyboard/keyboard-section';
import { NotificationsSection } from './notifications/notifications-section';
import { OrganizationSection } from './organization/organization-section';
import { ProfileSection } from './profile/profile-section';
import { SecretsSection } from './secrets/secrets-section';
import { SecuritySection } from './security/security-section';
import {
  resolveSettingsSection,
  SETTINGS_GROUPS,
  SETTINGS_SECTIONS,
  type SettingsSectionId,
} from './settings-sections';

const BODIES: Readonly<Record<SettingsSectionId, ComponentType>> = {
  profile: ProfileSection,
  appearance: AppearanceSection,
  git: GitSection,
  notifications: NotificationsSection,
  keyboard: KeyboardSection,
  github: GithubSection,
  organization: OrganizationSection,
  security: SecuritySection,
  secrets: SecretsSection,
  about: AboutSection,
};

function SectionNav({ current }: { current: SettingsSectionId }) {
  return (
    <nav
      aria-label="Settings sections"
      className="flex shrink-0 flex-col gap-4 lg:sticky lg:top-0 lg:w-[196px] lg:self-start"
    >
      {SETTINGS_GROUPS.map((group) => (
        <div key={group} className="flex flex-col gap-0.5">
          <h2 className="px-2 pb-1 text-2xs font-semibold tracking-wider text-fg-muted uppercase">
            {group}
          </h2>
          {SETTINGS_SECTIONS.filter((section) => section.group === group).map((section) => (
            <Link
              key={section.id}
              to={routes.settings(section.id)}
              aria-current={section.id === current ? 'page' : undefined}
              className={cx(
                'rounded-md px-2 py-1.5 text-base',
                section.id === current
                  ? 'bg-accent-nav font-medium text-fg-strong'
                  : 'text-fg-2 hover:bg-surface-2 hover:text-fg',
                focusRing,
              )}
            >
              {section.label}
            </Link>
          ))}
        </div>
      ))}
    </nav>
  );
}

export function SettingsPage() {
  const { section: param } = useParams();
  const section = resolveSettingsSection(param);
  const heading = useRef<HTMLHeadingElement>(null);
  const Body = BODIES[section.id];

  // Keyboard and screen reader users land on the section they just chose.
  useEffect(() => {
    heading.current?.focus({ preventScroll: true });
  }, [section.id]);

  return (
    <div className="mx-auto flex w-full max-w-[1100px] flex-col gap-5 pb-10">
      <header className="flex flex-col gap-1">
        <h1 className="text-xl font-semibold text-fg-strong">Settings</h1>
        <p className="text-base text-fg-2">
          Preferences for this device, your account and the Brindlecove organization.
        </p>
      </header>
      <div className="flex flex-col gap-6 lg:flex-row lg:items-start">
        <SectionNav current={section.id} />
        <div className="flex min-w-0 flex-1 flex-col gap-4">
          <div>
            <h2
              ref={heading}
              tabIndex={-1}
              className="rounded-sm text-lg font-semibold text-fg-strong outline-none focus-visible:ring-2 focus-visible:ring-accent"
            >
              {section.label}
            </h2>
            <p className="text-sm text-fg-3">{section.description}</p>
          </div>
          <div key={section.id} className="flex animate-slide-up flex-col gap-4">
            <Body />
          </div>
        </div>
      </div>
    </div>
  );
}
