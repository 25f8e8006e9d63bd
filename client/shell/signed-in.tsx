import { QueryClientProvider } from '@tanstack/react-query';
import { MotionConfig } from 'motion/react';
import { queryClient } from '../core/query';
import { WorkspaceResolver } from '../core/workspace';
import { TooltipProvider } from '../kit';
import { AppShell } from './layout/app-shell';
import { SessionEffects, Toaster } from './notifications';

// The shell and the background work are drawn apart, the one in the router and the other
// beside it, so each takes the window's one query cache itself.

/** The shell of a confirmed session, with the settings its animations and tooltips share. */
export function SignedInShell() {
  return (
    <QueryClientProvider client={queryClient}>
      <MotionConfig reducedMotion="user">
        <TooltipProvider delayDuration={280} skipDelayDuration={180}>
          <AppShell />
        </TooltipProvider>
      </MotionConfig>
    </QueryClientProvider>
  );
}

/** The window's background work for a session, and the toasts it and the screens raise. */
export function SessionWork() {
  return (
    <QueryClientProvider client={queryClient}>
      <SessionEffects />
      <WorkspaceResolver />
      <Toaster />
    </QueryClientProvider>
  );
}
