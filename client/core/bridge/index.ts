export { getAppInfo, getHostRuntimeVersion, type AppInfo } from './app-info';
export { copyText } from './clipboard';
export { DesktopUnavailableError } from './desktop-unavailable-error';
export { chooseFolder } from './dialog';
export { listen, type HostEvent } from './events';
export { invokeGit, onGitProgress, type GitFailure } from './git';
export { invoke, isDesktop } from './host-bridge';
export { openExternal } from './shell';
export { currentWindow, windowControls, type DesktopWindow } from './window';
