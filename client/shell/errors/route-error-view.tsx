import { House, OctagonAlert, RotateCw } from 'lucide-react';
import { isRouteErrorResponse, useNavigate, useRouteError } from 'react-router';
import { routes } from '../../core/routes';
import { Button, EmptyState } from '../../kit';

export interface RouteErrorText {
  title: string;
  description: string;
}

/** What the route error view says about a failure of a route. */
export function routeErrorText(error: unknown): RouteErrorText {
  if (isRouteErrorResponse(error)) {
    const text = typeof error.data === 'string' ? error.data.trim() : '';
    return {
      title: `${error.status} ${error.statusText}`.trim(),
      description: text || 'The page you asked for is not available.',
    };
  }
  return {
    title: 'This screen could not be opened',
    description:
      error instanceof Error && error.message
        ? error.message
        : 'An unexpected error interrupted navigation.',
  };
}

/** Shown in place of a route that failed, for example a screen whose code did not load. */
export function RouteErrorView() {
  const error = useRouteError();
  const navigate = useNavigate();
  const { title, description } = routeErrorText(error);
  return (
    <main className="flex h-full items-center justify-center bg-app">
      <EmptyState
        size="lg"
        role="alert"
        icon={<OctagonAlert />}
        iconClassName="bg-danger-subtle text-danger"
        title={title}
        description={description}
        action={
          <div className="flex gap-2">
            <Button
              variant="primary"
              leftIcon={<RotateCw className="size-3.5" />}
              onClick={() => window.location.reload()}
            >
              Retry
            </Button>
            <Button
              leftIcon={<House className="size-3.5" />}
              onClick={() => void navigate(routes.dashboard())}
            >
              Go to dashboard
            </Button>
          </div>
        }
      />
    </main>
  );
}
