import { MapPinOff } from 'lucide-react';
import { routes } from '../../core/routes';
import { ButtonLink, EmptyState } from '../../kit';

/** Shown for a path that leads nowhere. */
export function NotFoundView() {
  return (
    <EmptyState
      size="lg"
      icon={<MapPinOff />}
      title="Nothing lives at this address"
      description="The link may be out of date, or the resource was deleted."
      action={
        <ButtonLink to={routes.dashboard()} variant="primary">
          Back to dashboard
        </ButtonLink>
      }
    />
  );
}
