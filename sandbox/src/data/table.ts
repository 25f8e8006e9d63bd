import { ApiFailure } from '../http/api-failure';

interface Row {
  id: string;
}

/**
 * One collection of rows by id, optionally grouped by one field that never changes
 * (a pull request's checks by `pull_request_id`), so sub-resources are found without scans.
 */
export class Table<T extends Row> {
  private readonly rows = new Map<string, T>();
  private readonly groups = new Map<string, Set<string>>();

  constructor(
    /** What one row is called in "not found" messages. */
    readonly noun: string,
    private readonly groupField?: keyof T & string,
  ) {}

  get size(): number {
    return this.rows.size;
  }

  get(id: string): T | undefined {
    return this.rows.get(id);
  }

  /** The row, or a 404 that names what was missing. */
  require(id: string): T {
    const row = this.rows.get(id);
    if (!row) throw ApiFailure.notFound(`No ${this.noun} has the id ${id}.`);
    return row;
  }

  insert(row: T): T {
    this.rows.set(row.id, row);
    const key = this.groupKey(row);
    if (key !== undefined) {
      let group = this.groups.get(key);
      if (!group) this.groups.set(key, (group = new Set()));
      group.add(row.id);
    }
    return row;
  }

  delete(id: string): void {
    const row = this.rows.get(id);
    if (!row) return;
    this.rows.delete(id);
    const key = this.groupKey(row);
    if (key !== undefined) this.groups.get(key)?.delete(id);
  }

  all(): T[] {
    return [...this.rows.values()];
  }

  /** Rows whose group field equals the key, in insertion order. */
  in(key: string): T[] {
    const ids = this.groups.get(key);
    if (!ids) return [];
    const found: T[] = [];
    for (const id of ids) {
      const row = this.rows.get(id);
      if (row) found.push(row);
    }
    return found;
  }

  find(predicate: (row: T) => boolean): T | undefined {
    for (const row of this.rows.values()) if (predicate(row)) return row;
    return undefined;
  }

  filter(predicate: (row: T) => boolean): T[] {
    return this.all().filter(predicate);
  }

  clear(): void {
    this.rows.clear();
    this.groups.clear();
  }

  private groupKey(row: T): string | undefined {
    if (!this.groupField) return undefined;
    const value = row[this.groupField];
    return typeof value === 'string' ? value : undefined;
  }
}
