import { useState } from 'react';
import type { PullRequestFile, Uuid } from '@vantor/contract';
import { readViewed, writeViewed } from './viewed-files';

const NONE: ReadonlySet<string> = new Set();

/**
 * The files of a pull request marked as viewed on this device, read once its file list has
 * arrived; every change is stored at once. The server is not told.
 */
export function useViewedFiles(pullRequestId: Uuid, files: readonly PullRequestFile[] | undefined) {
  const [marks, setMarks] = useState<{ id: Uuid; viewed: ReadonlySet<string> } | null>(null);
  let viewed = marks?.id === pullRequestId ? marks.viewed : null;
  if (viewed === null && files) {
    viewed = readViewed(pullRequestId, files);
    setMarks({ id: pullRequestId, viewed });
  }
  const current = viewed ?? NONE;
  const setViewed = (fileId: string, value: boolean) => {
    const next = new Set(current);
    if (value) next.add(fileId);
    else next.delete(fileId);
    writeViewed(pullRequestId, next);
    setMarks({ id: pullRequestId, viewed: next });
  };
  return { viewed: current, setViewed };
}
