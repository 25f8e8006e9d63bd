import { projectSlug, type ProjectEdit } from '../../../core/projects';
import type { Project } from '@vantor/contract';

export interface ProjectFields {
  readonly name: string;
  /** As typed, which may end in one dash while the next word is on its way. */
  readonly slug: string;
  readonly description: string;
}

export const fieldsOf = (project: Project): ProjectFields => ({
  name: project.name,
  slug: project.slug,
  description: project.description,
});

export const nameError = (fields: ProjectFields): string | null =>
  fields.name.trim() === '' ? 'A project needs a name.' : null;

export function slugError(fields: ProjectFields, otherSlugs: readonly string[]): string | null {
  const slug = projectSlug(fields.slug);
  if (slug === '') return 'A slug is required — it is used in URLs and webhooks.';
  if (otherSlugs.includes(slug)) return 'Another project already uses this slug.';
  return null;
}

/** Untrimmed on purpose: blanks added around the name are a change the save then tidies. */
export const fieldsDiffer = (fields: ProjectFields, project: Project): boolean =>
  fields.name !== project.name ||
  projectSlug(fields.slug) !== project.slug ||
  fields.description !== project.description;

export const editOf = (fields: ProjectFields): ProjectEdit => ({
  name: fields.name.trim(),
  slug: projectSlug(fields.slug),
  description: fields.description.trim(),
});
