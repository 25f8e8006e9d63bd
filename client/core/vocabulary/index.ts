export * from './enumeration';
export * from './tone';
export * from './roles';
export * from './code-review';
export * from './delivery';
export * from './catalog';
export * from './permissions';
