/**
 * Lifts a pop-up (select list, menu, tooltip) opened inside a dialog above it: the kit puts
 * pop-ups on a layer below the dialog's.
 */
export const OVER_DIALOG = 'z-[calc(var(--layer-modal)+1)]!';
