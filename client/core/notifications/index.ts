export * from './notification-store';
export * from './notification-route';
export * from './notification-queries';
