export * from './toast-queue';
export * from './toast-provider';
