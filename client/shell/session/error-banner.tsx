import { CircleAlert } from 'lucide-react';
import type { ApiError } from '../../core/api';

/** The failure of the last attempt, with the request id the server gave it. */
export function ErrorBanner({ error }: { error: ApiError }) {
  return (
    <div
      role="alert"
      className="flex gap-2.5 rounded-lg border border-danger/40 bg-danger-subtle px-3 py-2.5 text-sm text-fg"
    >
      <CircleAlert aria-hidden className="mt-px size-4 shrink-0 text-danger" />
      <div className="min-w-0">
        <p>{error.message}</p>
        {error.requestId !== '' && (
          <p className="mt-1 font-mono text-xs break-all text-fg-3">request {error.requestId}</p>
        )}
      </div>
    </div>
  );
}
