import type { Uuid } from '@vantor/contract';

const PREFIX = 'vantor.tarnhold.';

/** Every key the client keeps on the device; nothing stored here is sent to the server. */
export const STORAGE_KEYS = {
  auth: `${PREFIX}auth`,
  workspace: `${PREFIX}workspace`,
  ui: `${PREFIX}ui`,
  theme: `${PREFIX}theme`,
  paletteRecent: `${PREFIX}palette.recent`,
  localPaths: `${PREFIX}git.local-paths`,
  settings: `${PREFIX}settings`,
  localProjects: `${PREFIX}projects.local`,
  localIssues: `${PREFIX}issues.local`,
  environmentVariables: `${PREFIX}environment-variables`,
  /** In the window's session storage, not the device's local storage. */
  oauthState: `${PREFIX}oauth.state`,
  viewedFiles: (pullRequestId: Uuid) => `${PREFIX}pr.${pullRequestId}.viewed`,
} as const;
