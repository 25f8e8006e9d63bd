import type { PullRequestFile } from '@vantor/contract';
import { pathDirname } from '../../../../core/format';

export type FilesView = 'list' | 'tree';

type TreeFile = Pick<PullRequestFile, 'id' | 'path'>;

/** One row of the files panel. */
export type FileListRow<F extends TreeFile> =
  | {
      readonly kind: 'folder';
      /** The folder's full path. */
      readonly key: string;
      /** Its name, or the names of a chain of folders holding only each other joined by "/". */
      readonly label: string;
      readonly depth: number;
      /** Files anywhere beneath it. */
      readonly count: number;
      readonly expanded: boolean;
    }
  | { readonly kind: 'file'; readonly key: string; readonly file: F; readonly depth: number };

interface Folder<F> {
  readonly path: string;
  readonly name: string;
  readonly folders: Map<string, Folder<F>>;
  readonly files: F[];
  count: number;
}

const folder = <F>(path: string, name: string): Folder<F> => ({
  path,
  name,
  folders: new Map(),
  files: [],
  count: 0,
});

function treeOf<F extends TreeFile>(files: readonly F[]): Folder<F> {
  const root = folder<F>('', '');
  for (const file of files) {
    let at = root;
    at.count++;
    const directory = pathDirname(file.path);
    for (const name of directory === '' ? [] : directory.split('/')) {
      let next = at.folders.get(name);
      if (!next) {
        next = folder<F>(at.path === '' ? name : `${at.path}/${name}`, name);
        at.folders.set(name, next);
      }
      next.count++;
      at = next;
    }
    at.files.push(file);
  }
  return root;
}

/**
 * The rows of the panel: the files as given in list view, or in tree view their folders (sub-
 * folders first, in order of first appearance, then files in the given order), a folder that
 * holds only one folder merged with it, and the contents of collapsed folders left out.
 */
export function fileListRows<F extends TreeFile>(
  files: readonly F[],
  view: FilesView,
  collapsed: ReadonlySet<string>,
): FileListRow<F>[] {
  if (view === 'list') return files.map((file) => ({ kind: 'file', key: file.id, file, depth: 0 }));
  const rows: FileListRow<F>[] = [];
  const visit = (parent: Folder<F>, depth: number) => {
    for (const child of parent.folders.values()) {
      let shown = child;
      let label = child.name;
      while (shown.files.length === 0 && shown.folders.size === 1) {
        shown = shown.folders.values().next().value as Folder<F>;
        label = `${label}/${shown.name}`;
      }
      const expanded = !collapsed.has(shown.path);
      rows.push({ kind: 'folder', key: shown.path, label, depth, count: shown.count, expanded });
      if (expanded) visit(shown, depth + 1);
    }
    for (const file of parent.files) rows.push({ kind: 'file', key: file.id, file, depth });
  };
  visit(treeOf(files), 0);
  return rows;
}

/** The keys of every folder row the tree view can show. */
export function folderKeys(files: readonly TreeFile[]): string[] {
  return fileListRows(files, 'tree', new Set())
    .filter((row) => row.kind === 'folder')
    .map((row) => row.key);
}

/** The collapsed folders without those on the way to the file, so that it can be seen. */
export function expandPathTo(collapsed: ReadonlySet<string>, path: string): ReadonlySet<string> {
  const directory = pathDirname(path);
  const kept = [...collapsed].filter(
    (key) => directory !== key && !directory.startsWith(`${key}/`),
  );
  return kept.length === collapsed.size ? collapsed : new Set(kept);
}
