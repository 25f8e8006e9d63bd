import { Check } from 'lucide-react';
import { memo, useCallback, useEffect, useMemo, useState, type FormEvent } from 'react';
import { ApiError } from '../../../core/api';
import { formatDateTime } from '../../../core/format';
import type { User } from '@vantor/contract';
import { authStore, useAuthStore } from '../../../core/session';
import { settingsStore, systemTimeZone, useSettingsStore } from '../../../core/stores';
import {
  Avatar,
  Button,
  Input,
  Pill,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { SettingsError } from '../parts/settings-error';
import { fieldNote, SettingsField } from '../parts/settings-field';
import { SettingsRow } from '../parts/settings-row';
import { SettingsSkeleton } from '../parts/settings-skeleton';
import {
  knownTimeZones,
  sameProfile,
  validateProfile,
  zoneOffsetName,
  type ProfileErrors,
  type ProfileValues,
} from './profile-rules';

const SAVED_NOTE_MS = 2400;

function ProfileUnavailable() {
  const status = useAuthStore((state) => state.status);
  const hydrate = useAuthStore((state) => state.hydrate);
  return (
    <SettingsCard title="Profile" description="Your identity across Vantor Tarnhold.">
      {status === 'error' ? (
        <SettingsError
          title="Profile unavailable"
          error="You are not signed in, so there is no profile to show."
          onRetry={() => void hydrate()}
        />
      ) : (
        <SettingsSkeleton rows={4} />
      )}
    </SettingsCard>
  );
}

// Hundreds of zones: the row re-renders only when its own value or error changes, not per keystroke.
const TimeZoneRow = memo(function TimeZoneRow({
  value,
  error,
  onChange,
}: {
  value: string;
  error?: string;
  onChange: (zone: string) => void;
}) {
  const zones = useMemo(() => knownTimeZones(), []);
  const offset = value ? zoneOffsetName(value) : '';
  return (
    <SettingsRow
      label="Timezone"
      labelId="profile-timezone-label"
      descriptionId="profile-timezone-description"
      description={
        <>
          Dates and durations render in this zone. {offset}
          {error && (
            <span id="profile-timezone-error" role="alert" className="block text-danger">
              {error}
            </span>
          )}
        </>
      }
    >
      <Select value={value} onValueChange={onChange}>
        <SelectTrigger
          className="w-[260px]"
          invalid={Boolean(error)}
          aria-labelledby="profile-timezone-label"
          aria-describedby="profile-timezone-description"
        >
          <SelectValue placeholder="Select a timezone" />
        </SelectTrigger>
        <SelectContent className="max-h-80">
          {zones.map((zone) => (
            <SelectItem key={zone} value={zone}>
              {zone}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
      <Button variant="ghost" size="sm" onClick={() => onChange(systemTimeZone())}>
        Detect
      </Button>
    </SettingsRow>
  );
});

const valuesOf = (user: User, timezone: string): ProfileValues => ({
  name: user.name ?? '',
  email: user.email ?? '',
  avatarUrl: user.avatar_url ?? '',
  timezone,
});

function ProfileForm({ user }: { user: User }) {
  const storedZone = useSettingsStore((state) => state.profile.timezone);
  const [baseline, setBaseline] = useState(() => valuesOf(user, storedZone));
  const [values, setValues] = useState(baseline);
  const [errors, setErrors] = useState<ProfileErrors>({});
  const [failure, setFailure] = useState<unknown>(null);
  const [saving, setSaving] = useState(false);
  const [savedAt, setSavedAt] = useState<number | null>(null);
  const changed = !sameProfile(values, baseline);

  useEffect(() => {
    if (savedAt === null) return;
    const timer = setTimeout(() => setSavedAt(null), SAVED_NOTE_MS);
    return () => clearTimeout(timer);
  }, [savedAt]);

  const edit = useCallback((field: keyof ProfileValues, value: string) => {
    setValues((current) => ({ ...current, [field]: value }));
    setErrors((current) => ({ ...current, [field]: undefined }));
  }, []);
  const editZone = useCallback((zone: string) => edit('timezone', zone), [edit]);

  async function save() {
    const found = validateProfile(values);
    setErrors(found);
    if (Object.values(found).some(Boolean)) return;
    setSaving(true);
    setFailure(null);
    try {
      await authStore.getState().updateUser({
        name: values.name.trim(),
        email: values.email.trim(),
        avatar_url: values.avatarUrl.trim(),
      });
      // The zone is a preference of this device, kept only once the account took the rest.
      settingsStore.getState().change('profile', { timezone: values.timezone });
      const saved = { ...values, avatarUrl: values.avatarUrl.trim() };
      setBaseline(saved);
      setValues(saved);
      setSavedAt(Date.now());
    } catch (error) {
      setFailure(
        error instanceof ApiError
          ? error
          : new ApiError('INTERNAL_ERROR', 'The profile could not be saved.'),
      );
    } finally {
      setSaving(false);
    }
  }

  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    void save();
  };

  const shownName = values.name.trim() || user.login;
  return (
    <form onSubmit={onSubmit} noValidate>
      <SettingsCard
        title="Profile"
        description="Your identity across Vantor Tarnhold. Changes are saved to your account."
        flush
        actions={
          <>
            {savedAt !== null && (
              <span role="status" className="flex items-center gap-1 text-sm text-success">
                <Check aria-hidden className="size-3.5" />
                Saved
              </span>
            )}
            <Button
              variant="ghost"
              size="sm"
              disabled={!changed || saving}
              onClick={() => {
                setValues(baseline);
                setErrors({});
                setFailure(null);
              }}
            >
              Reset
            </Button>
            <Button type="submit" variant="primary" size="sm" disabled={!changed} loading={saving}>
              Save changes
            </Button>
          </>
        }
      >
        <div className="flex items-center gap-3 border-b border-line-subtle px-4 py-3">
          <Avatar name={shownName} src={values.avatarUrl.trim() || null} size={40} />
          <div className="min-w-0">
            <p className="flex items-center gap-2 text-md font-semibold text-fg-strong">
              <span className="truncate">{shownName}</span>
              {user.role_hint && (
                <Pill tone="accent" size="xs">
                  {user.role_hint}
                </Pill>
              )}
            </p>
            <p className="text-sm text-fg-3">
              <span className="font-mono">@{user.login}</span> · Member since{' '}
              {formatDateTime(user.created_at)}
            </p>
          </div>
        </div>
        {failure !== null && (
          <div className="px-4 pt-3">
            <SettingsError
              title="Profile not saved"
              error={failure}
              onRetry={() => void save()}
              retrying={saving}
            />
          </div>
        )}
        <div className="grid gap-4 px-4 py-4 sm:grid-cols-2">
          <SettingsField id="profile-name" label="Name" error={errors.name}>
            <Input
              id="profile-name"
              value={values.name}
              invalid={Boolean(errors.name)}
              aria-describedby={errors.name ? fieldNote('profile-name', errors.name) : undefined}
              onChange={(event) => edit('name', event.target.value)}
            />
          </SettingsField>
          <SettingsField
            id="profile-email"
            label="Email"
            hint="Used for sign-in and notification delivery."
            error={errors.email}
          >
            <Input
              id="profile-email"
              type="email"
              value={values.email}
              invalid={Boolean(errors.email)}
              aria-describedby={fieldNote('profile-email', errors.email)}
              onChange={(event) => edit('email', event.target.value)}
            />
          </SettingsField>
          <div className="sm:col-span-2">
            <SettingsField
              id="profile-avatar"
              label="Avatar URL"
              hint="Leave empty to fall back to your initials."
              error={errors.avatarUrl}
            >
              <Input
                id="profile-avatar"
                value={values.avatarUrl}
                placeholder="https://images.example.com/avatars/you.png"
                invalid={Boolean(errors.avatarUrl)}
                aria-describedby={fieldNote('profile-avatar', errors.avatarUrl)}
                onChange={(event) => edit('avatarUrl', event.target.value)}
              />
            </SettingsField>
          </div>
        </div>
        <div className="border-t border-line-subtle">
          <TimeZoneRow value={values.timezone} error={errors.timezone} onChange={editZone} />
        </div>
      </SettingsCard>
    </form>
  );
}

export function ProfileSection() {
  const user = useAuthStore((state) => state.user);
  if (!user) return <ProfileUnavailable />;
  return <ProfileForm key={user.id} user={user} />;
}
