import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useState,
  type ReactNode,
} from 'react';
import { createPortal } from 'react-dom';
import { uiStore, useUiStore } from '../stores';

interface DetailsPanelContextValue {
  /** The right panel is switched on (it shows only while a screen offers details). */
  open: boolean;
  /** Changes the switch only when the value differs. */
  setOpen: (value: boolean) => void;
  /** How many mounted screens offer details. */
  registered: number;
  register: () => () => void;
  /** Where the details are drawn; null until the shell's panel is on screen. */
  target: HTMLElement | null;
  setTarget: (element: HTMLElement | null) => void;
}

const DetailsPanelContext = createContext<DetailsPanelContextValue | null>(null);

function setRailOpen(value: boolean): void {
  const state = uiStore.getState();
  if (state.railOpen !== value) state.toggleRail();
}

/** Holds the right panel's registrations; the shell mounts it once around the work area. */
export function DetailsPanelProvider({ children }: { children: ReactNode }) {
  const open = useUiStore((state) => state.railOpen);
  const [registered, setRegistered] = useState(0);
  const [target, setTarget] = useState<HTMLElement | null>(null);
  const register = useCallback(() => {
    setRegistered((count) => count + 1);
    return () => setRegistered((count) => count - 1);
  }, []);
  const value = useMemo(
    () => ({ open, setOpen: setRailOpen, registered, register, target, setTarget }),
    [open, registered, register, target],
  );
  return <DetailsPanelContext value={value}>{children}</DetailsPanelContext>;
}

function useDetailsPanelContext(): DetailsPanelContextValue {
  const context = useContext(DetailsPanelContext);
  if (!context) throw new Error('DetailsPanel is used outside the application shell.');
  return context;
}

/** Whether the right panel is switched on, and the switch. */
export function useDetailsPanel(): Pick<DetailsPanelContextValue, 'open' | 'setOpen'> {
  const { open, setOpen } = useDetailsPanelContext();
  return { open, setOpen };
}

/** For the shell: whether the panel is shown, and the element to draw it into. */
export function useDetailsPanelHost(): {
  shown: boolean;
  setTarget: (element: HTMLElement | null) => void;
} {
  const { open, registered, setTarget } = useDetailsPanelContext();
  return { shown: open && registered > 0, setTarget };
}

export interface DetailsPanelProps {
  children: ReactNode;
  /** The accessible name of the section. */
  label?: string;
}

/** Puts a screen's details into the right panel while the screen is mounted. */
export function DetailsPanel({ children, label = 'Details' }: DetailsPanelProps) {
  const { open, register, target } = useDetailsPanelContext();
  useEffect(register, [register]);
  if (!open || !target) return null;
  return createPortal(
    <section aria-label={label} className="flex flex-col gap-4">
      {children}
    </section>,
    target,
  );
}
