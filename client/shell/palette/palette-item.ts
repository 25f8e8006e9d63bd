import type { LucideIcon } from 'lucide-react';

/** One row of the palette: a command, an item of a view, or a result of a typed query. */
export interface PaletteItem {
  /** Unique within the list; commands have fixed ids, other items a kind prefix. */
  readonly id: string;
  readonly title: string;
  readonly subtitle?: string;
  /** The section the row is listed under. */
  readonly group: string;
  readonly icon: LucideIcon;
  readonly keywords?: readonly string[];
  /** A key sequence in the form `formatShortcut` reads. */
  readonly shortcut?: string;
  /** Set when the row cannot run; the text says why. */
  readonly disabledReason?: string;
  readonly perform: () => void | Promise<void>;
}

/** A list that replaces the commands, such as the branches to switch to. */
export interface PaletteViewInfo {
  readonly id: PaletteViewId;
  readonly title: string;
  readonly placeholder: string;
  /** Shown when the view has no items at all. */
  readonly empty: string;
}

export type PaletteViewId =
  | 'repositories'
  | 'branches'
  | 'pull-requests'
  | 'deploy'
  | 'environments'
  | 'deployments'
  | 'settings';

/** A one-line form that replaces the list, such as the name of a new branch. */
export interface PalettePrompt {
  readonly id: string;
  readonly title: string;
  readonly placeholder: string;
  readonly initialValue: string;
  readonly submitLabel: string;
  readonly hint: string;
  /** The error text for the value, or null when it can be sent. */
  readonly validate: (value: string) => string | null;
  readonly submit: (value: string) => Promise<void>;
}

/** A row as shown: the item and the characters of its title that the query matched. */
export interface PaletteRow {
  readonly item: PaletteItem;
  readonly positions: readonly number[];
}

export interface PaletteSection {
  readonly title: string;
  readonly rows: readonly PaletteRow[];
}
