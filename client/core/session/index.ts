export * from './auth-store';
export * from './auth-session';
export * from './session-history';
export * from './session-tokens';
export * from './oauth-state';
export * from './session-start';
