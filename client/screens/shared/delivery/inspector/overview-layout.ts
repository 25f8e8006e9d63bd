export type OverviewLayout = 'three-columns' | 'two-columns' | 'one-column';

/** How the overview's blocks sit at a body width. */
export function overviewLayout(width: number): OverviewLayout {
  if (width >= 660) return 'three-columns';
  if (width >= 430) return 'two-columns';
  return 'one-column';
}
