export * from './project-edit-store';
export * from './project-slug';
export * from './project-summary';
export * from './project-queries';
export * from './project-mutations';
