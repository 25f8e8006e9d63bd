export * from './realtime-events';
export * from './reconnect-delay';
export * from './realtime-client';
export * from './use-realtime';
export * from './event-invalidations';
