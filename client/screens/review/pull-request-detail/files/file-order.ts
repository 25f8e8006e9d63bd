import type { PullRequestFile } from '@vantor/contract';
import type { FileChangeStatus } from '../../../../core/vocabulary';

export type FileSort = 'file' | 'path' | 'changes' | 'status';

export const FILE_SORTS: readonly { value: FileSort; label: string }[] = [
  { value: 'file', label: 'File order' },
  { value: 'path', label: 'Path' },
  { value: 'changes', label: 'Changes' },
  { value: 'status', label: 'Status' },
];

const STATUS_ORDER: readonly FileChangeStatus[] = [
  'added',
  'modified',
  'deleted',
  'renamed',
  'copied',
];

type ListedFile = Pick<PullRequestFile, 'path' | 'status' | 'additions' | 'deletions'>;

/** The files whose path holds the filter text, ignoring case and surrounding blanks. */
export function filterFiles<F extends Pick<PullRequestFile, 'path'>>(
  files: readonly F[],
  filter: string,
): readonly F[] {
  const needle = filter.trim().toLowerCase();
  if (needle === '') return files;
  return files.filter((file) => file.path.toLowerCase().includes(needle));
}

const byPath = (a: ListedFile, b: ListedFile): number => a.path.localeCompare(b.path);
const changes = (file: ListedFile): number => (file.additions || 0) + (file.deletions || 0);
const statusRank = (file: ListedFile): number => {
  const rank = STATUS_ORDER.indexOf(file.status);
  return rank < 0 ? STATUS_ORDER.length : rank;
};

const comparators: Readonly<
  Record<Exclude<FileSort, 'file'>, (a: ListedFile, b: ListedFile) => number>
> = {
  path: byPath,
  changes: (a, b) => changes(b) - changes(a) || byPath(a, b),
  status: (a, b) => statusRank(a) - statusRank(b) || byPath(a, b),
};

/** The files in the chosen order; "file" keeps the server's order. */
export function sortFiles<F extends ListedFile>(files: readonly F[], sort: FileSort): readonly F[] {
  return sort === 'file' ? files : [...files].sort(comparators[sort]);
}
