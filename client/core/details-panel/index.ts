export * from './details-panel';
