import { z } from 'zod';
import { useStore } from 'zustand';
import { isDesktop } from '../bridge/host-bridge';
import { NotificationKind, Role } from '../vocabulary';
import { createPersistedStore } from './persisted-store';
import { STORAGE_KEYS } from './storage-keys';
import {
  seededWorkspaceRecords,
  workspaceRecordFields,
  type WorkspaceRecords,
} from './workspace-records';

export const NOTIFICATION_CHANNELS = [
  { id: 'in_app', label: 'In-app' },
  { id: 'desktop', label: 'Desktop' },
  { id: 'email', label: 'Email' },
] as const;
export type NotificationChannel = (typeof NOTIFICATION_CHANNELS)[number]['id'];

export type ChannelSwitches = Readonly<Record<NotificationChannel, boolean>>;
/** For each kind of notification, the channels it is delivered through. */
export type DeliveryMatrix = Readonly<Record<NotificationKind, ChannelSwitches>>;

const on = (...channels: NotificationChannel[]): ChannelSwitches => ({
  in_app: channels.includes('in_app'),
  desktop: channels.includes('desktop'),
  email: channels.includes('email'),
});

export const DEFAULT_DELIVERY_MATRIX: DeliveryMatrix = {
  review_requested: on('in_app', 'desktop', 'email'),
  review_approved: on('in_app', 'desktop'),
  changes_requested: on('in_app', 'desktop', 'email'),
  ci_failed: on('in_app', 'desktop', 'email'),
  deployment_started: on('in_app'),
  deployment_failed: on('in_app', 'desktop', 'email'),
  deployment_succeeded: on('in_app'),
  mention: on('in_app', 'desktop', 'email'),
  comment: on('in_app'),
  branch_protection: on('in_app', 'email'),
};

export const INTERFACE_SIZES = [12, 13, 14, 15, 16] as const;
export type InterfaceSize = (typeof INTERFACE_SIZES)[number];
export const REFERENCE_INTERFACE_SIZE: InterfaceSize = 13;

export const RELEASE_CHANNELS = [
  {
    id: 'stable',
    label: 'Stable',
    description: 'Released builds only. Recommended for day-to-day work.',
  },
  { id: 'beta', label: 'Beta', description: 'Release candidates, a week or two ahead of stable.' },
  {
    id: 'nightly',
    label: 'Nightly',
    description: 'Every green build from main. Expect rough edges.',
  },
] as const;
export type ReleaseChannel = (typeof RELEASE_CHANNELS)[number]['id'];

export interface GitSettings {
  readonly cloneDirectory: string;
  readonly authorName: string;
  readonly authorEmail: string;
  readonly gpgSign: boolean;
  readonly signingKey: string;
  readonly defaultBranch: string;
  readonly provider: 'libgit2' | 'native';
}

export interface QuietHours {
  readonly enabled: boolean;
  /** "HH:MM" in the local time zone. */
  readonly start: string;
  readonly end: string;
  readonly includeWeekends: boolean;
}

export interface Invitation {
  readonly id: string;
  readonly email: string;
  readonly role: Role;
  readonly invitedAt: string;
  readonly status: 'pending' | 'revoked';
}

export interface SettingsState extends WorkspaceRecords {
  profile: { readonly timezone: string };
  git: GitSettings;
  notifications: DeliveryMatrix;
  quietHours: QuietHours;
  appearance: {
    readonly fontSize: InterfaceSize;
    readonly showWhitespace: boolean;
    /** Raised text, tone and line contrast, whatever the system asks for. */
    readonly increaseContrast: boolean;
  };
  updates: { readonly channel: ReleaseChannel; readonly autoCheck: boolean };
  /** Newest first; sent from this device and never reconciled with the platform. */
  invitations: readonly Invitation[];
}

type ListMember = 'invitations' | 'sessions' | 'apiKeys' | 'secrets';
type ObjectMember = Exclude<keyof SettingsState, ListMember | 'notifications'>;

export interface SettingsActions {
  change: <M extends ObjectMember>(member: M, changes: Partial<SettingsState[M]>) => void;
  setNotifications: (matrix: DeliveryMatrix) => void;
  setInvitations: (update: (invitations: readonly Invitation[]) => readonly Invitation[]) => void;
  /** Replaces one of the lists of local records with what `update` makes of it. */
  updateList: <M extends Exclude<ListMember, 'invitations'>>(
    member: M,
    update: (list: SettingsState[M]) => SettingsState[M],
  ) => void;
}

export type SettingsStore = SettingsState & SettingsActions;

/** The zone the system runs in, or "UTC" when the engine cannot tell. */
export function systemTimeZone(): string {
  try {
    const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
    return typeof zone === 'string' && zone.trim() !== '' ? zone : 'UTC';
  } catch {
    return 'UTC';
  }
}

export function defaultCloneDirectory(userAgent: string): string {
  return /win/i.test(userAgent) ? 'C:\\Users\\Public\\vantor' : '~/vantor';
}

const userAgent = () => (typeof navigator === 'undefined' ? '' : navigator.userAgent);

export function initialSettings(): SettingsState {
  return {
    profile: { timezone: systemTimeZone() },
    git: {
      cloneDirectory: defaultCloneDirectory(userAgent()),
      authorName: '',
      authorEmail: '',
      gpgSign: false,
      signingKey: '',
      defaultBranch: 'main',
      provider: 'libgit2',
    },
    notifications: DEFAULT_DELIVERY_MATRIX,
    quietHours: { enabled: false, start: '22:00', end: '08:00', includeWeekends: false },
    appearance: {
      fontSize: REFERENCE_INTERFACE_SIZE,
      showWhitespace: false,
      increaseContrast: false,
    },
    updates: { channel: 'stable', autoCheck: true },
    invitations: [],
    ...seededWorkspaceRecords(new Date(), userAgent(), isDesktop()),
  };
}

const switches = z.object({ in_app: z.boolean(), desktop: z.boolean(), email: z.boolean() });
const clock = z.string().regex(/^([01]\d|2[0-3]):[0-5]\d$/);

export const settingsStore = createPersistedStore<SettingsStore, keyof SettingsState>(
  {
    key: STORAGE_KEYS.settings,
    version: 1,
    fields: {
      profile: z.object({ timezone: z.string().min(1) }),
      git: z.object({
        cloneDirectory: z.string(),
        authorName: z.string(),
        authorEmail: z.string(),
        gpgSign: z.boolean(),
        signingKey: z.string(),
        defaultBranch: z.string(),
        provider: z.enum(['libgit2', 'native']),
      }),
      notifications: z.object(
        Object.fromEntries(NotificationKind.values.map((kind) => [kind, switches])) as Record<
          NotificationKind,
          typeof switches
        >,
      ),
      quietHours: z.object({
        enabled: z.boolean(),
        start: clock,
        end: clock,
        includeWeekends: z.boolean(),
      }),
      appearance: z.object({
        fontSize: z.union(INTERFACE_SIZES.map((size) => z.literal(size))),
        showWhitespace: z.boolean(),
        // Stored before the setting existed; reads as off rather than losing the other two.
        increaseContrast: z.boolean().default(false),
      }),
      updates: z.object({
        channel: z.enum(['stable', 'beta', 'nightly']),
        autoCheck: z.boolean(),
      }),
      invitations: z.array(
        z.object({
          id: z.string(),
          email: z.string(),
          role: z.enum(Role.values),
          invitedAt: z.string(),
          status: z.enum(['pending', 'revoked']),
        }),
      ),
      ...workspaceRecordFields,
    },
  },
  (set) => ({
    ...initialSettings(),
    change: (member, changes) => set((state) => ({ [member]: { ...state[member], ...changes } })),
    setNotifications: (matrix) => set({ notifications: matrix }),
    setInvitations: (update) => set((state) => ({ invitations: update(state.invitations) })),
    updateList: (member, update) => set((state) => ({ [member]: update(state[member]) })),
  }),
);

export function useSettingsStore<T>(selector: (state: SettingsStore) => T): T {
  return useStore(settingsStore, selector);
}
