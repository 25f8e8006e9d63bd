import { useEffect } from 'react';
import { restoreSessionOnce } from '../../core/session';

/** Background work of the session: for now, restoring it when the window opens. */
export function SessionEffects(): null {
  useEffect(() => {
    void restoreSessionOnce();
  }, []);
  return null;
}
