export * from './session';
export * from './organizations';
export * from './repositories';
export * from './pull-requests';
export * from './issues';
export * from './delivery';
export * from './feeds';
