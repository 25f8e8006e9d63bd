import { useNavigate } from 'react-router';
import { routes } from '../../core/routes';
import { useShortcut, useShortcutMap } from '../../core/shortcuts';
import { uiStore } from '../../core/stores';
import { navItems } from '../navigation/nav-items';
import { openPalette } from '../palette/palette-seed';

/** The shell's own key bindings, live while the shell is on screen. */
export function useGlobalShortcuts(): void {
  const navigate = useNavigate();
  const go = (path: string) => () => void navigate(path);

  useShortcutMap({
    ...Object.fromEntries(navItems.map((item) => [item.shortcut, go(item.route)])),
    'mod+b': () => uiStore.getState().toggleSidebar(),
    'mod+,': go(routes.settings('general')),
    'mod+shift+n': () => uiStore.getState().setNotificationsOpen(true),
    'shift+?': go(routes.settings('keyboard')),
    // The account menu shows this key beside "Keyboard shortcuts", so it has to work too.
    'mod+/': go(routes.settings('keyboard')),
  });
  useShortcut('mod+k', () => openPalette(), { allowInInput: true });
}
