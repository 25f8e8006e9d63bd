import { Lock, LockOpen } from 'lucide-react';
import { Pill } from './pill';

/** Whether a repository is private or public. */
export function VisibilityPill({ isPrivate }: { isPrivate: boolean }) {
  return isPrivate ? (
    <Pill tone="neutral" variant="outline" size="sm" icon={<Lock />}>
      Private
    </Pill>
  ) : (
    <Pill tone="success" variant="subtle" size="sm" icon={<LockOpen />}>
      Public
    </Pill>
  );
}
