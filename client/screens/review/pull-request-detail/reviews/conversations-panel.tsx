import { CheckCheck, MessagesSquare } from 'lucide-react';
import { useState } from 'react';
import { formatCount } from '../../../../core/format';
import type { ReviewThread } from '@vantor/contract';
import { Button, EmptyState, LoadingState, SectionCard, Tooltip } from '../../../../kit';
import { timeOf } from '../../../shared/pull-requests/pull-request-parts';
import { SectionFailure } from '../section-failure';
import { ThreadView } from './thread-view';

export interface ThreadsSource {
  data?: readonly ReviewThread[];
  error: unknown;
  refetch: () => unknown;
}

export function ConversationsPanel({ threads }: { threads: ThreadsSource }) {
  const [showResolved, setShowResolved] = useState(false);
  const all = threads.data ?? [];
  const resolved = all.filter((thread) => thread.resolved).length;
  const shown = [...all]
    .filter((thread) => showResolved || !thread.resolved)
    .sort((a, b) => timeOf(a.created_at) - timeOf(b.created_at) || 0);

  let body;
  if (threads.data === undefined && threads.error) {
    body = (
      <SectionFailure
        title="Conversations could not be loaded"
        error={threads.error}
        onRetry={() => void threads.refetch()}
      />
    );
  } else if (threads.data === undefined) {
    body = <LoadingState variant="rows" count={2} rowHeight={72} label="Loading conversations…" />;
  } else if (all.length === 0) {
    body = (
      <EmptyState
        size="sm"
        icon={<MessagesSquare />}
        title="No line comments"
        description="Comments left on a line of the diff show up here with their replies."
      />
    );
  } else if (shown.length === 0) {
    body = (
      <EmptyState
        size="sm"
        icon={<CheckCheck />}
        title="Every conversation is resolved"
        description="Show resolved conversations to read them again."
      />
    );
  } else {
    body = (
      <div className="flex flex-col gap-3">
        {shown.map((thread) => (
          <ThreadView key={thread.id} thread={thread} />
        ))}
      </div>
    );
  }

  return (
    <SectionCard
      title="Conversations"
      actions={
        resolved > 0 ? (
          <Tooltip content={`${formatCount(resolved)} resolved`}>
            <Button
              size="sm"
              variant="ghost"
              aria-pressed={showResolved}
              onClick={() => setShowResolved(!showResolved)}
            >
              {showResolved ? 'Hide resolved' : 'Show resolved'}
            </Button>
          </Tooltip>
        ) : (
          threads.data && (
            <span className="text-sm text-fg-3 tabular-nums">{formatCount(all.length)}</span>
          )
        )
      }
    >
      {body}
    </SectionCard>
  );
}
