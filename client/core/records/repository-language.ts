import type { Repository } from '@vantor/contract';

export interface RepositoryLanguage {
  readonly name: string;
  /** The colour the language is known by, for its dot. */
  readonly color: string;
}

export const INFERRED_LANGUAGE_NOTE =
  'Primary language, inferred from the repository name and summary';

// First row whose keyword appears wins. Keywords are matched inside a text whose separators
// are blanks and which starts and ends with one, so " ts " and " go " match whole words.
const LANGUAGE_KEYWORDS: readonly (RepositoryLanguage & { keywords: readonly string[] })[] = [
  { name: 'Rust', color: '#dea584', keywords: ['rust', 'cargo', 'crate', 'axum'] },
  {
    name: 'TypeScript',
    color: '#3178c6',
    keywords: ['typescript', ' ts ', 'next', 'web', 'portal', 'ui', 'desktop', 'react', 'vite'],
  },
  { name: 'JavaScript', color: '#f1e05a', keywords: ['javascript', 'node', 'express'] },
  { name: 'Python', color: '#3572a5', keywords: ['python', 'django', 'fastapi'] },
  { name: 'Go', color: '#00add8', keywords: ['golang', ' go ', 'gopher'] },
  { name: 'Java', color: '#b07219', keywords: ['java', 'spring boot'] },
  { name: 'Kotlin', color: '#a97bff', keywords: ['kotlin', 'android'] },
  { name: 'Swift', color: '#f05138', keywords: ['swift', 'ios'] },
  { name: 'C#', color: '#178600', keywords: ['c#', 'dotnet', '.net'] },
  { name: 'Shell', color: '#89e051', keywords: ['shell', 'bash', 'scripts'] },
  { name: 'Dockerfile', color: '#384d54', keywords: ['docker', 'container'] },
];

/** A guess at the repository's main language from its name, summary and clone address. */
export function inferLanguage(
  repository: Pick<Repository, 'name' | 'description' | 'clone_url'>,
): RepositoryLanguage | null {
  const text = ` ${repository.name} ${repository.description ?? ''} ${repository.clone_url} `
    .toLowerCase()
    .replace(/[/_.-]/g, ' ');
  const row = LANGUAGE_KEYWORDS.find(({ keywords }) =>
    keywords.some((keyword) => text.includes(keyword)),
  );
  return row ? { name: row.name, color: row.color } : null;
}
