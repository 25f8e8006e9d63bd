import { Spinner } from '../../kit';
import { AuthBackdrop } from './auth-backdrop';
import { Monogram } from './brand';

/** The whole window while a stored session is confirmed with the server. */
export function SessionRestoreScreen() {
  return (
    <AuthBackdrop className="h-full">
      <div role="status" aria-busy="true" className="flex flex-col items-center gap-4">
        <Monogram />
        <div className="flex items-center gap-2 text-base text-fg-2">
          <Spinner size="sm" tone="accent" label={null} />
          Restoring your session…
        </div>
      </div>
    </AuthBackdrop>
  );
}
