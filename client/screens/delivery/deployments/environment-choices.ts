import type { Environment, Project } from '@vantor/contract';
import type { FilterChoice } from '../../../kit';

/**
 * The environments as select items. Projects reuse names such as "Staging", so a name that
 * appears more than once is followed by its project's name.
 */
export function environmentChoices(
  environments: readonly Environment[],
  projects: readonly Project[],
): FilterChoice[] {
  const projectNames = new Map(projects.map((project) => [project.id, project.name]));
  const uses = new Map<string, number>();
  for (const { name } of environments) uses.set(name, (uses.get(name) ?? 0) + 1);
  return environments.map((environment) => ({
    value: environment.id,
    label:
      (uses.get(environment.name) ?? 0) > 1
        ? `${environment.name} · ${projectNames.get(environment.project_id) ?? 'another project'}`
        : environment.name,
  }));
}
