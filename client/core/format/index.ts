export * from './time';
export * from './numbers';
export * from './text';
