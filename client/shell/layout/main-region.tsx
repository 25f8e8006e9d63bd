import { AnimatePresence, motion } from 'motion/react';
import { Suspense, useLayoutEffect, useRef } from 'react';
import { useLocation, useOutlet } from 'react-router';
import { useMotionPreset } from '../../core/motion';
import { PageSkeleton } from './page-skeleton';

/** The screen of the current route, entering with the route transition on every path change. */
export function MainRegion() {
  const { pathname } = useLocation();
  // The leaving screen keeps the element it was rendered with while it fades out.
  const outlet = useOutlet();
  const preset = useMotionPreset('route');
  const main = useRef<HTMLElement>(null);

  useLayoutEffect(() => {
    if (main.current) main.current.scrollTop = 0;
  }, [pathname]);

  return (
    <main id="main" ref={main} className="min-w-0 flex-1 overflow-y-auto">
      <AnimatePresence mode="wait" initial={false}>
        <motion.div
          key={pathname}
          initial={preset.initial}
          animate={preset.animate}
          exit={preset.exit}
          // A definite height lets a screen that scrolls its own parts fill the region with
          // h-full; taller screens overflow it and the region scrolls.
          className="h-full"
        >
          <Suspense fallback={<PageSkeleton />}>{outlet}</Suspense>
        </motion.div>
      </AnimatePresence>
    </main>
  );
}
