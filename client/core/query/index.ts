export * from './query-keys';
export * from './query-client';
export * from './shared-queries';
export * from './shared-hooks';
export * from './invalidation-batcher';
export * from './use-viewer-role';
export * from './members-query';
