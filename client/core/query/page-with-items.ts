import type { Page } from '@vantor/contract';
import { itemsOf } from './shared-queries';

/** The page as received once it is known to hold a list, so that views can map over it. */
export async function pageWithItems<T>(answer: Promise<Page<T>>): Promise<Page<T>> {
  const page = await answer;
  itemsOf(page);
  return page;
}
