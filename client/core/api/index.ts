export * from './api-client';
export * from './api-error';
export * from './api-path';
export * from './query-string';
export * from './page';
export * from './endpoints';
export * from './lacks-operation';
