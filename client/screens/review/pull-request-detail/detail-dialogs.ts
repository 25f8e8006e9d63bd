import type { Verdict } from './review-verdicts';

/** The one dialog of the page that is open, if any. */
export type DetailDialog =
  | { readonly kind: 'merge' }
  | { readonly kind: 'verdict'; readonly verdict: Verdict }
  | { readonly kind: 'request-review' };

export type OpenDialog = (dialog: DetailDialog) => void;
