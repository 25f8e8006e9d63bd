import { z } from 'zod';
import { useStore } from 'zustand';
import { createPersistedStore } from './persisted-store';
import { STORAGE_KEYS } from './storage-keys';

export type DiffView = 'split' | 'unified';
export type Density = 'compact' | 'comfortable';

export interface UiState {
  /** The sidebar shows icons only. */
  sidebarCollapsed: boolean;
  paletteOpen: boolean;
  notificationsOpen: boolean;
  diffView: DiffView;
  wrapLines: boolean;
  density: Density;
  /** The right details panel is switched on. */
  railOpen: boolean;
  /** Share of a pull request's Files tab given to the diff, above the deployment strip. */
  filesSplitRatio: number;
}

export interface UiActions {
  toggleSidebar(): void;
  setSidebarCollapsed(value: boolean): void;
  setPaletteOpen(value: boolean): void;
  togglePalette(): void;
  setNotificationsOpen(value: boolean): void;
  setDiffView(value: DiffView): void;
  toggleWrap(): void;
  setWrapLines(value: boolean): void;
  setDensity(value: Density): void;
  toggleRail(): void;
  setFilesSplitRatio(value: number): void;
}

export const DEFAULT_FILES_SPLIT_RATIO = 0.566;

/** Kept between 0.25 and 0.85; anything that is not a finite number resets to the default. */
export function clampFilesSplitRatio(value: unknown): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return DEFAULT_FILES_SPLIT_RATIO;
  return Math.min(0.85, Math.max(0.25, value));
}

/** The two open flags belong to this window session only. */
type PersistedUiField = Exclude<keyof UiState, 'paletteOpen' | 'notificationsOpen'>;

export const uiStore = createPersistedStore<UiState & UiActions, PersistedUiField>(
  {
    key: STORAGE_KEYS.ui,
    version: 0,
    fields: {
      sidebarCollapsed: z.boolean(),
      diffView: z.enum(['split', 'unified']),
      wrapLines: z.boolean(),
      density: z.enum(['compact', 'comfortable']),
      railOpen: z.boolean(),
      filesSplitRatio: z.number().transform(clampFilesSplitRatio),
    },
  },
  (set) => ({
    sidebarCollapsed: false,
    paletteOpen: false,
    notificationsOpen: false,
    diffView: 'split',
    wrapLines: false,
    density: 'compact',
    railOpen: true,
    filesSplitRatio: DEFAULT_FILES_SPLIT_RATIO,
    toggleSidebar: () => set((state) => ({ sidebarCollapsed: !state.sidebarCollapsed })),
    setSidebarCollapsed: (value) => set({ sidebarCollapsed: value }),
    setPaletteOpen: (value) => set({ paletteOpen: value }),
    togglePalette: () => set((state) => ({ paletteOpen: !state.paletteOpen })),
    setNotificationsOpen: (value) => set({ notificationsOpen: value }),
    setDiffView: (value) => set({ diffView: value }),
    toggleWrap: () => set((state) => ({ wrapLines: !state.wrapLines })),
    setWrapLines: (value) => set({ wrapLines: value }),
    setDensity: (value) => set({ density: value }),
    toggleRail: () => set((state) => ({ railOpen: !state.railOpen })),
    setFilesSplitRatio: (value) => set({ filesSplitRatio: clampFilesSplitRatio(value) }),
  }),
);

export function useUiStore<T>(selector: (state: UiState & UiActions) => T): T {
  return useStore(uiStore, selector);
}
