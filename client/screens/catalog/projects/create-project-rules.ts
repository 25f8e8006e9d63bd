import { projectSlug } from '../../../core/projects';

export interface ProjectDraft {
  readonly name: string;
  /** What the user typed in the slug field, or null while it follows the name. */
  readonly typedSlug: string | null;
  readonly description: string;
}

export const EMPTY_DRAFT: ProjectDraft = { name: '', typedSlug: null, description: '' };

/** The slug follows the name until the user edits it. */
export const draftSlug = (draft: ProjectDraft): string =>
  draft.typedSlug ?? projectSlug(draft.name);

export const nameProblem = (draft: ProjectDraft): string | null =>
  draft.name.trim() === '' ? 'A project needs a name.' : null;

export function slugProblem(draft: ProjectDraft, takenSlugs: ReadonlySet<string>): string | null {
  const slug = draftSlug(draft);
  if (slug === '') return 'A slug is required — it is used in URLs and webhooks.';
  if (takenSlugs.has(slug)) return 'Another project already uses this slug.';
  return null;
}
