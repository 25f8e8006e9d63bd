import {
  Keyboard,
  LogIn,
  LogOut,
  Palette,
  SlidersHorizontal,
  User as UserIcon,
} from 'lucide-react';
import type { ReactNode } from 'react';
import { useNavigate } from 'react-router';
import { displayName } from '@vantor/contract';
import { routes } from '../../core/routes';
import { authStore, useAuthStore } from '../../core/session';
import { formatShortcut } from '../../core/shortcuts';
import { useTheme, type ThemePreference } from '../../core/stores';
import { useToast } from '../../core/toast';
import {
  Avatar,
  DropdownContent,
  DropdownItem,
  DropdownLabel,
  DropdownMenu,
  DropdownRadioGroup,
  DropdownRadioItem,
  DropdownSeparator,
  DropdownSub,
  DropdownSubContent,
  DropdownSubTrigger,
  DropdownTrigger,
} from '../../kit';

const THEME_CHOICES: readonly { value: ThemePreference; label: string }[] = [
  { value: 'system', label: 'System' },
  { value: 'dark', label: 'Dark' },
  { value: 'light', label: 'Light' },
];

const isThemePreference = (value: string): value is ThemePreference =>
  THEME_CHOICES.some((choice) => choice.value === value);

const restoreSession = () => void authStore.getState().hydrate();

/** "Account: {name}. Open account menu", the name of both account buttons. */
export function accountButtonLabel(name: string): string {
  return `Account: ${name}. Open account menu`;
}

export interface AccountMenuProps {
  /** The button that opens the menu. */
  children: ReactNode;
  side?: 'top' | 'bottom';
  align?: 'start' | 'end';
  onOpenChange?: (open: boolean) => void;
}

/** Who is signed in, the ways to profile and preferences, the theme, and signing out. */
export function AccountMenu({
  children,
  side = 'bottom',
  align = 'end',
  onOpenChange,
}: AccountMenuProps) {
  const user = useAuthStore((state) => state.user);
  const signedIn = useAuthStore((state) => state.isAuthenticated);
  const navigate = useNavigate();
  const { toast } = useToast();
  const theme = useTheme();
  const name = user ? displayName(user) : 'Signed out';

  function signOut() {
    authStore.getState().logout();
    void navigate(routes.dashboard());
    toast({
      title: 'Signed out',
      description: 'Your session was cleared on this device.',
      action: { label: 'Sign back in', onClick: restoreSession },
    });
  }

  return (
    <DropdownMenu onOpenChange={onOpenChange}>
      <DropdownTrigger asChild>{children}</DropdownTrigger>
      <DropdownContent side={side} align={align} className="w-60">
        <div className="flex items-center gap-2.5 px-2 py-2">
          <Avatar name={name} src={user?.avatar_url} size={32} />
          <div className="flex min-w-0 flex-col">
            <span className="truncate text-base font-medium text-fg">{name}</span>
            <span className="truncate text-sm text-fg-3">{user?.email || 'No active session'}</span>
          </div>
        </div>
        <DropdownSeparator />
        <DropdownItem
          icon={<UserIcon />}
          onSelect={() => void navigate(routes.settings('account'))}
        >
          Profile
        </DropdownItem>
        <DropdownItem
          icon={<SlidersHorizontal />}
          onSelect={() => void navigate(routes.settings('general'))}
        >
          Preferences
        </DropdownItem>
        <DropdownSub>
          <DropdownSubTrigger icon={<Palette />}>Theme</DropdownSubTrigger>
          <DropdownSubContent className="w-44">
            <DropdownLabel>Appearance</DropdownLabel>
            <DropdownRadioGroup
              value={theme.preference}
              onValueChange={(value) => {
                if (isThemePreference(value)) theme.setPreference(value);
              }}
            >
              {THEME_CHOICES.map((choice) => (
                <DropdownRadioItem key={choice.value} value={choice.value}>
                  {choice.label}
                </DropdownRadioItem>
              ))}
            </DropdownRadioGroup>
          </DropdownSubContent>
        </DropdownSub>
        <DropdownItem
          icon={<Keyboard />}
          shortcut={formatShortcut('mod+/')}
          onSelect={() => void navigate(routes.settings('keyboard'))}
        >
          Keyboard shortcuts
        </DropdownItem>
        <DropdownSeparator />
        {signedIn ? (
          <DropdownItem icon={<LogOut />} tone="danger" onSelect={signOut}>
            Sign out
          </DropdownItem>
        ) : (
          <DropdownItem icon={<LogIn />} onSelect={restoreSession}>
            Sign in
          </DropdownItem>
        )}
      </DropdownContent>
    </DropdownMenu>
  );
}
