export { formatShortcut } from './format-shortcut';
export { isApplePlatform } from './chords';
export {
  createShortcutRegistry,
  SEQUENCE_TIMEOUT_MS,
  type ShortcutHandler,
  type ShortcutOptions,
  type ShortcutRegistry,
} from './shortcut-registry';
export { shortcutRegistry, useShortcut, useShortcutMap } from './use-shortcut';
