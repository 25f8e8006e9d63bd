export * from './workspace-selection';
export * from './workspace-store';
export * from './resolve-workspace';
export * from './workspace-resolver';
export * from './visit-repository';
