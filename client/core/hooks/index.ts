export * from './error-message';
export * from './use-copy-to-clipboard';
export * from './use-address-filters';
export * from './use-debounced-value';
export * from './use-element-size';
export * from './use-media-query';
export * from './use-now';
export * from './use-paint-mark';
export { DEFAULT_TICK_MS } from './shared-clock';
