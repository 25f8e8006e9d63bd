import type { PullRequestFile, Uuid } from '@vantor/contract';
import { deviceStorage, parseJson, STORAGE_KEYS } from '../../../../core/stores';

/** The stored ids, keeping only the strings of a stored list; null when nothing usable is stored. */
export function decodeViewed(text: string | null): Set<string> | null {
  const value = parseJson(text);
  if (!Array.isArray(value)) return null;
  return new Set(value.filter((id): id is string => typeof id === 'string'));
}

/**
 * The files marked as viewed in this pull request: the stored marks, or, when there are none,
 * the files the server says were viewed.
 */
export function readViewed(
  pullRequestId: Uuid,
  files: readonly Pick<PullRequestFile, 'id' | 'viewed'>[],
): Set<string> {
  return (
    decodeViewed(deviceStorage.read(STORAGE_KEYS.viewedFiles(pullRequestId))) ??
    new Set(files.filter((file) => file.viewed === true).map((file) => file.id))
  );
}

/** Stores the whole set; a failing storage is ignored and the marks live on in memory. */
export function writeViewed(pullRequestId: Uuid, viewed: ReadonlySet<string>): void {
  deviceStorage.write(STORAGE_KEYS.viewedFiles(pullRequestId), JSON.stringify([...viewed]));
}
