export * from './session-effects';
export * from './toaster';
export * from './notification-bell';
export * from './notifications-panel';
