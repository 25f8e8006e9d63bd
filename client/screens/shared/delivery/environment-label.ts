import { EnvironmentKind } from '../../../core/vocabulary';

/** The kind a name suggests; a name that suggests none is taken for development. */
export function environmentKindOf(name: string): EnvironmentKind {
  const lower = name.toLowerCase();
  if (lower.includes('preview')) return 'preview';
  if (lower.includes('stag')) return 'staging';
  if (lower.includes('prod')) return 'production';
  return 'development';
}

/** The name, followed by its kind in parentheses unless the name already says it. */
export function environmentLabel(name: string): string {
  const kind = EnvironmentKind.label(environmentKindOf(name));
  return name.toLowerCase().includes(kind.toLowerCase()) ? name : `${name} (${kind})`;
}
