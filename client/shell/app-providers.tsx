import { QueryClientProvider } from '@tanstack/react-query';
import { MotionConfig } from 'motion/react';
import type { ReactNode } from 'react';
import { queryClient } from '../core/query';
import { useTheme } from '../core/stores';
import { ToastProvider } from '../core/toast';
import { WorkspaceResolver } from '../core/workspace';
import { TooltipProvider } from './components';
import { AppErrorBoundary } from './errors/app-error-boundary';
import { SessionEffects, Toaster } from './notifications';

/** Applies the stored theme from the start, the sign-in screen included. */
function ThemeEffect(): null {
  useTheme();
  return null;
}

/** What every screen relies on, from the outside in, and the window's background work. */
export function AppProviders({ children }: { children: ReactNode }) {
  return (
    <AppErrorBoundary>
      <QueryClientProvider client={queryClient}>
        <MotionConfig reducedMotion="user">
          <TooltipProvider delayDuration={280} skipDelayDuration={180}>
            <ToastProvider>
              <ThemeEffect />
              <SessionEffects />
              <WorkspaceResolver />
              {children}
              <Toaster />
            </ToastProvider>
          </TooltipProvider>
        </MotionConfig>
      </QueryClientProvider>
    </AppErrorBoundary>
  );
}
