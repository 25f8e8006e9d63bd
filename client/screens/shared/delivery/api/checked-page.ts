import { itemsOf } from '../../../../core/query';
import type { Page } from '../../../../core/records';

/** The page as received once it is known to hold a list, so that views can map over it. */
export async function checkedPage<T>(answer: Promise<Page<T>>): Promise<Page<T>> {
  const page = await answer;
  itemsOf(page);
  return page;
}
