import { createContext, useContext, type ReactNode } from 'react';

// Pop-ups are portalled to the end of the document, so a menu opened from inside a dialog would
// otherwise sit on the dropdown layer, below the dialog that opened it.
const InsideModal = createContext(false);

export function ModalLayer({ children }: { children: ReactNode }) {
  return <InsideModal.Provider value={true}>{children}</InsideModal.Provider>;
}

/** The stacking class of a menu, list, popover or tooltip opened from here. */
export function usePopupLayer(): string {
  return useContext(InsideModal) ? 'z-[calc(var(--layer-modal)+1)]' : 'z-(--layer-dropdown)';
}
