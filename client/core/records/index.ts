export * from './branch-name';
export * from './repository-language';
