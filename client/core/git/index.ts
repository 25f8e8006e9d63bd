export * from './git-vocabulary';
export * from './git-records';
export * from './call-git';
export * from './git-keys';
export * from './git-commands';
export * from './use-git-queries';
export * from './use-git-mutations';
export * from './git-progress';
