import type { Page } from '../data/records';
import { ApiFailure } from './api-failure';

/** Reading of the query parameters a list endpoint takes. */
export class Query {
  constructor(private readonly params: URLSearchParams) {}

  /** A parameter's trimmed text; absent or empty means no filter. */
  text(name: string): string | undefined {
    const value = this.params.get(name)?.trim();
    return value ? value : undefined;
  }

  /** A comma-separated list of values, each checked against the allowed ones; "all" means no filter. */
  list<T extends string>(name: string, allowed: readonly T[]): T[] | undefined {
    const value = this.text(name);
    if (value === undefined || value === 'all') return undefined;
    const items = value
      .split(',')
      .map((item) => item.trim())
      .filter(Boolean);
    for (const item of items) {
      if (!allowed.includes(item as T)) {
        throw ApiFailure.badRequest(
          `${name} must be one of ${allowed.join(', ')}; "${item}" is not.`,
        );
      }
    }
    return items as T[];
  }

  boolean(name: string): boolean | undefined {
    const value = this.text(name);
    if (value === undefined) return undefined;
    if (value === 'true') return true;
    if (value === 'false') return false;
    throw ApiFailure.badRequest(`${name} must be true or false.`);
  }

  /** `page` (1-based) and `per_page` (1 to 100, 30 by default). */
  paging(): { page: number; perPage: number } {
    return {
      page: this.integer('page', 1, 1, 1_000_000),
      perPage: this.integer('per_page', 30, 1, 100),
    };
  }

  private integer(name: string, fallback: number, min: number, max: number): number {
    const raw = this.params.get(name)?.trim();
    if (!raw) return fallback;
    const value = Number(raw);
    if (!/^\d+$/.test(raw) || value < min || value > max) {
      throw ApiFailure.badRequest(`${name} must be a whole number from ${min} to ${max}.`);
    }
    return value;
  }
}

/** One page of a filtered list, with the total count over all pages. */
export function pageOf<T, R = T>(
  items: T[],
  query: Query,
  present: (item: T) => R = (item) => item as unknown as R,
): Page<R> {
  const { page, perPage } = query.paging();
  const start = (page - 1) * perPage;
  return {
    items: items.slice(start, start + perPage).map(present),
    total: items.length,
    page,
    has_more: start + perPage < items.length,
  };
}

/** Case-insensitive containment, for the free-text filters. */
export function matchesText(
  needle: string | undefined,
  ...haystacks: (string | null | undefined)[]
): boolean {
  if (!needle) return true;
  const lower = needle.toLowerCase();
  return haystacks.some((text) => text?.toLowerCase().includes(lower));
}

export function newestFirst<T extends { created_at: string }>(items: T[]): T[] {
  return items.sort((a, b) => b.created_at.localeCompare(a.created_at));
}
