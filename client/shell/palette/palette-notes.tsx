import { TriangleAlert } from 'lucide-react';
import { errorMessage } from '../../core/hooks';
import { Button, ErrorState, Spinner } from '../../kit';
import type { ListState } from './use-palette-data';

export function PaletteBusy({ text }: { text: string }) {
  return (
    <div role="status" className="flex items-center justify-center gap-2 py-6 text-base text-fg-3">
      <Spinner size="sm" label={null} />
      {text}
    </div>
  );
}

export function PaletteViewError({ state }: { state: ListState }) {
  return (
    <ErrorState
      compact
      className="mx-3 my-2"
      error={state.error}
      description={errorMessage(state.error, 'This list could not be loaded.')}
      onRetry={state.retry}
    />
  );
}

export function PaletteNoMatches({ query }: { query: string }) {
  return (
    <div className="flex flex-col items-center gap-1 px-6 py-6 text-center">
      <p className="text-base text-fg-2">No matches for “{query}”</p>
      <p className="text-sm text-fg-muted">
        Try a repository, a branch, a pull-request number, or type{' '}
        <kbd className="font-mono text-fg-3">&gt;</kbd> for actions.
      </p>
    </div>
  );
}

/** Local commands still run when the platform's search does not answer. */
export function PaletteSearchFailed({ onRetry }: { onRetry: () => void }) {
  return (
    <div className="flex items-center gap-2 px-4 py-2 text-sm text-fg-muted">
      <TriangleAlert aria-hidden className="size-3.5 shrink-0 text-warning" />
      <span>Live results are unavailable — commands still work.</span>
      <Button
        variant="link"
        size="sm"
        onMouseDown={(event) => event.preventDefault()}
        onClick={onRetry}
      >
        Retry
      </Button>
    </div>
  );
}
