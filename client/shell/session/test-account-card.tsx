import { FlaskConical } from 'lucide-react';
import { API_BASE_URL } from '../../core/config';
import { cx, focusRing, panelClass } from '../../kit';

/** The host the client signs in to, or the whole base when it is not an address. */
function apiHost(): string {
  try {
    return new URL(API_BASE_URL).host || API_BASE_URL;
  } catch {
    return API_BASE_URL;
  }
}

/** The configured test account; choosing it fills the sign-in form. */
export function TestAccountCard({ email, onChoose }: { email: string; onChoose: () => void }) {
  return (
    <button
      type="button"
      onClick={onChoose}
      className={cx(
        panelClass({ tone: 'surface', interactive: true }),
        'w-full cursor-pointer gap-1 px-3.5 py-3 text-left',
        focusRing,
      )}
    >
      <span className="flex items-center gap-2 text-sm font-semibold text-fg">
        <FlaskConical aria-hidden className="size-3.5 text-accent-text" />
        Test account
      </span>{' '}
      <span className="flex flex-wrap gap-x-3 font-mono text-sm text-fg-2">
        <span className="break-all">{email}</span> <span aria-hidden>••••••••</span>
        <span className="sr-only">with its password.</span>
      </span>{' '}
      <span className="text-xs text-fg-3">Click to fill the form. Signs in to {apiHost()}.</span>
    </button>
  );
}
