import type { ReactNode } from 'react';
import { ApiError } from '../../../core/api';
import { Badge, EmptyState, InlineAlert, SectionCard } from '../../../kit';

export const WORKSPACE_FAILURE =
  'The Vantor Tarnhold API could not be reached, so this workspace could not be loaded.';

/** How a failed request reads on the dashboard: its message, code and request id. */
export function dashboardErrorText(error: unknown): string {
  if (error instanceof ApiError) {
    return error.requestId
      ? `${error.message} (${error.code} · ${error.requestId})`
      : `${error.message} (${error.code})`;
  }
  if (error instanceof Error && error.message.trim() !== '') return error.message;
  return 'An unexpected error interrupted the request.';
}

export function PanelError({
  title,
  error,
  onRetry,
  retrying,
}: {
  title: string;
  error: unknown;
  onRetry: () => void;
  retrying: boolean;
}) {
  return (
    <InlineAlert
      className="m-3"
      title={title}
      message={dashboardErrorText(error)}
      onRetry={onRetry}
      retrying={retrying}
    />
  );
}

export interface PanelState {
  /** First load with nothing to show yet. */
  readonly loading: boolean;
  /** The first failure among the panel's sources, or null. */
  readonly error: unknown;
  readonly retry: () => void;
  readonly retrying: boolean;
}

/** A dashboard block: title with its count, links on the right, and the body for its state. */
export function DashboardSection({
  title,
  count,
  actions,
  state,
  errorTitle,
  skeleton,
  empty,
  isEmpty,
  index,
  className,
  children,
}: {
  title: string;
  count?: number | null;
  actions?: ReactNode;
  state: PanelState;
  errorTitle: string;
  skeleton: ReactNode;
  empty: { icon: ReactNode; title: string; description: string; action?: ReactNode };
  isEmpty: boolean;
  /** Position in the entry stagger. */
  index: number;
  className?: string;
  children: ReactNode;
}) {
  let body: ReactNode = children;
  if (isEmpty) {
    if (state.error) {
      body = (
        <PanelError
          title={errorTitle}
          error={state.error}
          onRetry={state.retry}
          retrying={state.retrying}
        />
      );
    } else if (state.loading) {
      body = <div aria-busy="true">{skeleton}</div>;
    } else {
      body = <EmptyState size="sm" {...empty} />;
    }
  }
  return (
    <SectionCard
      title={
        <span className="flex items-center gap-2">
          {title}
          {count !== undefined && count !== null && count > 0 && (
            <Badge rounded size="xs">
              {count}
            </Badge>
          )}
        </span>
      }
      actions={actions}
      flush
      className={className}
      style={{ animationDelay: `${index * 40}ms` }}
    >
      {body}
    </SectionCard>
  );
}
