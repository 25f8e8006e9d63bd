import { windowSessionStorage } from '../stores/device-storage';
import { STORAGE_KEYS } from '../stores/storage-keys';

// The anti-forgery value of a GitHub sign-in lives as long as this window and is seen by no
// other; storage errors count as no stored state.

export const oauthState = {
  read: (): string | null => windowSessionStorage.read(STORAGE_KEYS.oauthState),
  write: (state: string): void => windowSessionStorage.write(STORAGE_KEYS.oauthState, state),
  remove: (): void => windowSessionStorage.remove(STORAGE_KEYS.oauthState),
};
