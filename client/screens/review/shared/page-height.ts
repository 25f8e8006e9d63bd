/**
 * The height of a review screen that scrolls its own parts: the window less the title bar and
 * the work area's top and bottom padding.
 */
export const FULL_PAGE_HEIGHT = 'h-[calc(100vh-var(--spacing-titlebar)-2rem)]';
