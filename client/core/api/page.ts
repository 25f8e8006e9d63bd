import type { Page } from '@vantor/contract';

/** The page sizes the client asks for; the server never gives more than 100. */
export type PerPage = 1 | 20 | 25 | 30 | 50 | 100;

export type PageParams = {
  readonly per_page?: PerPage;
  /** 1-based. */
  readonly page?: number;
};

/** The number of the page after this one, or undefined when this was the last. */
export function nextPageNumber(page: Pick<Page<unknown>, 'page' | 'has_more'>): number | undefined {
  return page.has_more ? page.page + 1 : undefined;
}
