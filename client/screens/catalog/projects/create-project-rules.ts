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
  projectSlug(draft.typedSlug ?? draft.name);

/** What the slug field shows. */
export const slugFieldText = (draft: ProjectDraft): string =>
  draft.typedSlug ?? projectSlug(draft.name);

/**
 * The slug rule applied as the user types, except that one dash may end the text: it is where
 * the next word begins, and without it no slug of two words could be typed. It is dropped
 * from the slug that is checked and sent.
 */
export function slugWhileTyping(text: string): string {
  const slug = projectSlug(text);
  const endsWord = /[^a-z0-9]$/i.test(text) && slug !== '' && slug.length < 48;
  return endsWord ? `${slug}-` : slug;
}

export const nameProblem = (draft: ProjectDraft): string | null =>
  draft.name.trim() === '' ? 'A project needs a name.' : null;

export function slugProblem(draft: ProjectDraft, takenSlugs: ReadonlySet<string>): string | null {
  const slug = draftSlug(draft);
  if (slug === '') return 'A slug is required — it is used in URLs and webhooks.';
  if (takenSlugs.has(slug)) return 'Another project already uses this slug.';
  return null;
}
