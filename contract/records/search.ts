import type { z } from 'zod';
import { SEARCH_KINDS } from '../words';
import { list, oneOf, record, textSchema } from './primitives';

export const searchHitSchema = record({
  kind: oneOf(SEARCH_KINDS),
  id: textSchema,
  title: textSchema,
  subtitle: textSchema.nullable(),
  /** The in-app route path that opens the hit. */
  link: textSchema,
});
export type SearchHit = z.output<typeof searchHitSchema>;

export const searchResultSchema = record({
  hits: list(searchHitSchema),
});
export type SearchResult = z.output<typeof searchResultSchema>;
