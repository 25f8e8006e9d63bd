import type { z } from 'zod';
import { booleanSchema, integerSchema, list, record } from './primitives';

/** The envelope of every list endpoint; other members of the envelope are ignored. */
export interface Page<T> {
  readonly items: readonly T[];
  /** Records matching the query over all pages. */
  readonly total: number;
  /** 1-based. */
  readonly page: number;
  readonly has_more: boolean;
}

export function pageSchema<Item extends z.ZodType>(item: Item): z.ZodType<Page<z.output<Item>>> {
  return record({
    items: list(item),
    total: integerSchema,
    page: integerSchema,
    has_more: booleanSchema,
  });
}
