import { MapPinOff } from 'lucide-react';
import { Link } from 'react-router';
import { routes } from '../../core/routes';
import { buttonVariants, cx, EmptyState, focusRing } from '../../kit';

/** Shown for a path that leads nowhere. */
export function NotFoundView() {
  return (
    <EmptyState
      size="lg"
      icon={<MapPinOff />}
      title="Nothing lives at this address"
      description="The link may be out of date, or the resource was deleted."
      action={
        <Link
          to={routes.dashboard()}
          className={cx(
            'inline-flex h-8 items-center rounded-md px-3 text-base font-medium',
            buttonVariants.primary,
            focusRing,
          )}
        >
          Back to dashboard
        </Link>
      }
    />
  );
}
