import { MotionConfig } from 'motion/react';
import { WorkspaceResolver } from '../core/workspace';
import { TooltipProvider } from './components';
import { AppShell } from './layout/app-shell';
import { SessionEffects, Toaster } from './notifications';

/** The shell of a confirmed session, with the settings its animations and tooltips share. */
export function SignedInShell() {
  return (
    <MotionConfig reducedMotion="user">
      <TooltipProvider delayDuration={280} skipDelayDuration={180}>
        <AppShell />
      </TooltipProvider>
    </MotionConfig>
  );
}

/** The window's background work for a session, and the toasts it and the screens raise. */
export function SessionWork() {
  return (
    <>
      <SessionEffects />
      <WorkspaceResolver />
      <Toaster />
    </>
  );
}
