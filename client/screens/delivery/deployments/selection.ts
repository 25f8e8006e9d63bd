/**
 * The run to select once the kept runs change: none without runs, the current one while it is
 * still kept, else the first kept run.
 */
export function keptSelection(keptIds: readonly string[], selected: string | null): string | null {
  if (keptIds.length === 0) return null;
  if (selected !== null && keptIds.includes(selected)) return selected;
  return keptIds[0] ?? null;
}
