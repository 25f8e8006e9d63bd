// What the platform API and its clients agree on: word lists, record schemas, realtime topics.
export * from './words';
export * from './records';
export * from './topics';
