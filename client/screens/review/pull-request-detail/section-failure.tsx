import { ErrorState } from '../../../kit';

/** A section whose own data did not load: its title, the message and a way to ask again. */
export function SectionFailure({
  title = 'This section could not be loaded',
  error,
  onRetry,
}: {
  title?: string;
  error: unknown;
  onRetry: () => void;
}) {
  return <ErrorState compact title={title} error={error} onRetry={onRetry} />;
}
