import type { Uuid } from '@vantor/contract';
import { validateCloneUrl } from '../../../core/git';

export interface CloneDraft {
  url: string;
  folder: string;
  projectId: Uuid | null;
}

/** What keeps the clone dialog from submitting, first reason first; null when nothing does. */
export function cloneBlockingReason(draft: CloneDraft, desktop: boolean): string | null {
  const urlProblem = validateCloneUrl(draft.url);
  if (urlProblem) return urlProblem;
  if (!draft.projectId) return 'Choose the project this repository belongs to.';
  if (desktop && draft.folder.trim() === '') return 'Choose where the clone should be written.';
  return null;
}
