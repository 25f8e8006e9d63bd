export * from './storage-keys';
export * from './device-storage';
export * from './plain-value';
export * from './persisted-store';
export * from './ui-store';
export * from './theme';
export * from './palette-recents';
export * from './local-path-store';
