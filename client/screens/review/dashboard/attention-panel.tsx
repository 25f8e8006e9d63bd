import {
  AtSign,
  GitPullRequestArrow,
  MessageSquareWarning,
  Rocket,
  ShieldAlert,
  Inbox,
} from 'lucide-react';
import { useState } from 'react';
import { routes } from '../../../core/routes';
import {
  Button,
  ButtonLink,
  cx,
  iconCircleClass,
  PanelLink,
  RelativeTime,
  Skeleton,
} from '../../../kit';
import { ATTENTION_LABELS, type AttentionItem, type AttentionKind } from './attention-items';
import { DashboardSection, type PanelState } from './dashboard-section';

export const ATTENTION_ROWS = 5;

const ICONS: Record<AttentionKind, typeof Rocket> = {
  deployment: Rocket,
  ci: ShieldAlert,
  changes: MessageSquareWarning,
  review: GitPullRequestArrow,
  mention: AtSign,
};

export interface AttentionHandlers {
  onRedeploy: (environmentId: string) => void;
  onOpenNotification: (notificationId: string, to: string) => void;
}

function ItemAction({ item, handlers }: { item: AttentionItem; handlers: AttentionHandlers }) {
  const { action } = item;
  switch (action.kind) {
    case 'open':
      return (
        <ButtonLink size="sm" to={action.to}>
          {action.label}
        </ButtonLink>
      );
    case 'redeploy':
      return (
        <Button size="sm" onClick={() => handlers.onRedeploy(action.environmentId)}>
          {action.label}
        </Button>
      );
    case 'notification':
      return (
        <Button
          size="sm"
          onClick={() => handlers.onOpenNotification(action.notificationId, action.to)}
        >
          {action.label}
        </Button>
      );
  }
}

function AttentionRow({ item, handlers }: { item: AttentionItem; handlers: AttentionHandlers }) {
  const Icon = ICONS[item.icon];
  return (
    <li className="flex items-center gap-3 border-b border-line-subtle px-3.5 py-2.5 last:border-b-0">
      <span
        role="img"
        aria-label={ATTENTION_LABELS[item.icon]}
        className={cx(
          'flex size-8 shrink-0 items-center justify-center rounded-md',
          iconCircleClass(item.tone),
        )}
      >
        <Icon aria-hidden className="size-4" />
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate text-base font-medium text-fg">{item.title}</p>
        <p className="truncate text-sm text-fg-3">{item.reason}</p>
      </div>
      <RelativeTime value={item.at} className="shrink-0 text-sm text-fg-3" />
      <ItemAction item={item} handlers={handlers} />
    </li>
  );
}

export function AttentionPanel({
  items,
  state,
  handlers,
}: {
  items: readonly AttentionItem[];
  state: PanelState;
  handlers: AttentionHandlers;
}) {
  const [expanded, setExpanded] = useState(false);
  const shown = expanded ? items : items.slice(0, ATTENTION_ROWS);
  const hidden = items.length - ATTENTION_ROWS;
  return (
    <DashboardSection
      title="Needs your attention"
      count={items.length}
      index={4}
      state={state}
      errorTitle="Your attention list could not be loaded"
      isEmpty={items.length === 0}
      actions={<PanelLink to={routes.reviews()}>Review queue</PanelLink>}
      skeleton={[0, 1, 2].map((index) => (
        <div key={index} className="flex items-center gap-3 px-3.5 py-3">
          <Skeleton className="size-8! rounded-md" />
          <div className="flex flex-1 flex-col gap-2">
            <Skeleton style={{ width: 260 - index * 30 }} className="max-w-full" />
            <Skeleton style={{ width: 200 }} className="max-w-full" />
          </div>
        </div>
      ))}
      empty={{
        icon: <Inbox />,
        title: 'Nothing needs you right now',
        description:
          'Failed deployments, broken checks, requested changes and review requests all land here.',
      }}
    >
      <ul>
        {shown.map((item) => (
          <AttentionRow key={item.id} item={item} handlers={handlers} />
        ))}
      </ul>
      {hidden > 0 && (
        <div className="border-t border-line-subtle px-3.5 py-2">
          <Button
            variant="link"
            size="sm"
            aria-expanded={expanded}
            onClick={() => setExpanded((open) => !open)}
          >
            {expanded ? 'Show less' : `Show ${hidden} more`}
          </Button>
        </div>
      )}
    </DashboardSection>
  );
}
