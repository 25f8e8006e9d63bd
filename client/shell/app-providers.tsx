import { useEffect, type ReactNode } from 'react';
import { restoreSessionOnce } from '../core/session';
import { useContrast, useInterfaceSize, useTheme } from '../core/stores';
import { ToastProvider } from '../core/toast';
import { AppErrorBoundary } from './errors/app-error-boundary';
import { SessionWorkOnceStarted } from './signed-in-loader';

/** Applies the stored theme, contrast and interface size from the start, sign-in included. */
function ThemeEffect(): null {
  useTheme();
  useContrast();
  useInterfaceSize();
  return null;
}

/** Restores the stored session when the window opens. */
function SessionRestore(): null {
  useEffect(() => {
    void restoreSessionOnce();
  }, []);
  return null;
}

/** What every screen relies on, from the outside in, and the window's background work. */
export function AppProviders({ children }: { children: ReactNode }) {
  return (
    <AppErrorBoundary>
      <ToastProvider>
        <ThemeEffect />
        <SessionRestore />
        {children}
        <SessionWorkOnceStarted />
      </ToastProvider>
    </AppErrorBoundary>
  );
}
