// Clone addresses come in URL form (https://host/owner/name.git) and in the scp-like form of
// ssh (git@host:owner/name.git); names and owners are read from either.

function cleanAddress(url: string): string {
  return url
    .trim()
    .replace(/\.git$/i, '')
    .replace(/\/+$/, '');
}

/** The repository's name in a clone address: its last segment, without ".git". */
export function repositoryNameFromUrl(url: string): string {
  const cleaned = cleanAddress(url);
  const cut = Math.max(cleaned.lastIndexOf('/'), cleaned.lastIndexOf(':'));
  return cleaned.slice(cut + 1);
}

/** "owner/name" when the address ends in both, else just the name. */
export function ownerAndName(url: string): string {
  const match = /[/:]([^/:]+)\/([^/:]+)$/.exec(cleanAddress(url));
  return match ? `${match[1]}/${match[2]}` : repositoryNameFromUrl(url);
}

/** `folder` and `name` joined with the folder's own separator: "\" for Windows-style folders. */
export function joinPath(folder: string, name: string): string {
  if (folder === '') return name;
  // A root folder ("/", "C:\") keeps its own separator when there is no name to add.
  if (name === '') return folder;
  const separator = folder.includes('\\') && !folder.includes('/') ? '\\' : '/';
  return `${folder.replace(/[\\/]+$/, '')}${separator}${name}`;
}

const ACCEPTED_FORMS = [
  /^(https?|ssh|git):\/\/[^/]+\/.+$/,
  /^[\w.-]+@[\w.-]+:.+$/,
  /^file:\/\/\/.*$/,
];

/** Why a clone address cannot be used, or null when it can. */
export function validateCloneUrl(url: string): string | null {
  const trimmed = url.trim();
  if (trimmed === '') return 'Paste the repository URL you want to clone.';
  if (/\s/.test(trimmed)) return 'A clone URL cannot contain spaces.';
  if (!ACCEPTED_FORMS.some((form) => form.test(trimmed))) {
    return 'Use an https://, ssh://, git:// or user@host:path URL.';
  }
  if (repositoryNameFromUrl(trimmed) === '') return 'That URL has no repository name in it.';
  return null;
}
