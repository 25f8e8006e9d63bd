import { ExternalLink as ExternalLinkIcon, UserPlus } from 'lucide-react';
import { Link } from 'react-router';
import { openExternal } from '../../../../core/bridge';
import { displayName, type PullRequest } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import {
  Avatar,
  Badge,
  Button,
  ButtonLink,
  ExternalLink,
  isExternalAddress,
  ReasonTooltip,
  RelativeTime,
  Skeleton,
  Tag,
  Tooltip,
} from '../../../../kit';
import { Markdown } from '../../../../kit/markdown';
import { labelsOf, reviewersOf, timeOf } from '../../../shared/pull-requests/pull-request-parts';
import { usePullRequestDeployments, useTimeline } from '../api/get-pull-request-parts';
import { EventMark } from '../event-mark';
import { ReviewStateIndicator } from '../review-state';
import { LabelEditor } from './label-editor';
import { RailNote, RailPanel } from './rail-panel';

export function DetailsRail({
  pullRequest,
  onRequestReview,
}: {
  pullRequest: PullRequest;
  onRequestReview: () => void;
}) {
  return (
    <div className="flex flex-col gap-3">
      <ReviewersRailPanel pullRequest={pullRequest} onRequestReview={onRequestReview} />
      <RailPanel title="Description">
        {(pullRequest.description ?? '').trim() === '' ? (
          <RailNote>No description was written.</RailNote>
        ) : (
          <Markdown source={pullRequest.description} className="text-sm" />
        )}
      </RailPanel>
      <RailPanel title="Labels" actions={<LabelEditor pullRequest={pullRequest} />}>
        {labelsOf(pullRequest).length === 0 ? (
          <RailNote>No labels yet.</RailNote>
        ) : (
          <div className="flex flex-wrap gap-1.5">
            {labelsOf(pullRequest).map((label) => (
              <Tag key={label.name} color={label.color}>
                {label.name}
              </Tag>
            ))}
          </div>
        )}
      </RailPanel>
      <MilestoneRailPanel pullRequest={pullRequest} />
      <DeploymentRailPanel pullRequest={pullRequest} />
      <ActivityRailPanel pullRequest={pullRequest} />
    </div>
  );
}

function ReviewersRailPanel({
  pullRequest,
  onRequestReview,
}: {
  pullRequest: PullRequest;
  onRequestReview: () => void;
}) {
  const reviewers = reviewersOf(pullRequest);
  return (
    <RailPanel
      title="Reviewers"
      actions={
        <Tooltip content="Request another review">
          <Button
            size="sm"
            variant="ghost"
            aria-label="Request another review"
            leftIcon={<UserPlus className="size-3.5" />}
            onClick={onRequestReview}
            className="h-6"
          >
            Add
          </Button>
        </Tooltip>
      }
    >
      {reviewers.length === 0 ? (
        <RailNote>Nobody has been asked to review this yet.</RailNote>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {reviewers.map(({ user, state }) => (
            <li key={user.id} className="flex items-center gap-2">
              <Avatar name={displayName(user)} src={user.avatar_url} size={20} aria-hidden />
              <span className="min-w-0 flex-1 truncate text-sm text-fg">{displayName(user)}</span>
              <ReviewStateIndicator state={state} className="text-xs" />
            </li>
          ))}
        </ul>
      )}
    </RailPanel>
  );
}

function MilestoneRailPanel({ pullRequest }: { pullRequest: PullRequest }) {
  const milestone = pullRequest.milestone;
  return (
    <RailPanel title="Milestone">
      {milestone ? (
        <div className="flex flex-col gap-1.5">
          <div className="flex items-baseline gap-2">
            <span className="min-w-0 flex-1 truncate text-sm font-medium text-fg">
              {milestone.title}
            </span>
            {milestone.due_on && (
              <RelativeTime value={milestone.due_on} prefix="due" className="text-xs text-fg-3" />
            )}
          </div>
          <div className="flex items-center gap-2">
            <div
              role="progressbar"
              aria-label={`${milestone.title} progress`}
              aria-valuemin={0}
              aria-valuemax={100}
              aria-valuenow={milestone.progress}
              className="h-1.5 flex-1 overflow-hidden rounded-full bg-track"
            >
              <div
                className="h-full rounded-full bg-accent"
                style={{ width: `${Math.min(100, Math.max(0, milestone.progress))}%` }}
              />
            </div>
            <span className="text-xs text-fg-3 tabular-nums">{milestone.progress}%</span>
          </div>
        </div>
      ) : (
        <RailNote>This pull request is not part of a milestone.</RailNote>
      )}
    </RailPanel>
  );
}

function RailLoading({ label }: { label: string }) {
  return (
    <div role="status" className="flex flex-col gap-1.5">
      <span className="sr-only">{label}</span>
      <Skeleton className="w-2/3!" />
      <Skeleton className="w-1/2!" />
    </div>
  );
}

function DeploymentRailPanel({ pullRequest }: { pullRequest: PullRequest }) {
  const deployments = usePullRequestDeployments(pullRequest.id, true);
  let body;
  if (deployments.data === undefined && deployments.error) {
    body = <RailNote>Preview unavailable</RailNote>;
  } else if (deployments.data === undefined) {
    body = <RailLoading label="Loading the deployment preview…" />;
  } else {
    const newest = [...deployments.data].sort(
      (a, b) => timeOf(b.created_at) - timeOf(a.created_at) || 0,
    )[0];
    // Only a web address is opened; anything else the server sends is shown as text.
    const url = newest?.url && isExternalAddress(newest.url) ? newest.url : null;
    body = newest ? (
      <div className="flex flex-col gap-2">
        <div className="flex items-center gap-2">
          <Link
            to={routes.deployment(newest.id)}
            className="min-w-0 flex-1 truncate font-mono text-sm text-fg-link hover:underline"
          >
            {newest.branch}
          </Link>
          {newest.status === 'active' ? (
            <Badge tone="success">Deployed</Badge>
          ) : (
            <Badge tone="neutral">Not live</Badge>
          )}
        </div>
        {url ? (
          <ExternalLink href={url} className="truncate text-sm" />
        ) : (
          <RailNote>This environment has no public URL.</RailNote>
        )}
        <ReasonTooltip
          reason={url ? null : 'This deployment did not publish a URL.'}
          className="w-full"
        >
          <Button
            size="sm"
            block
            disabled={!url}
            leftIcon={<ExternalLinkIcon className="size-3.5" />}
            onClick={() => url && void openExternal(url)}
          >
            Open Preview
          </Button>
        </ReasonTooltip>
      </div>
    ) : (
      <RailNote>This branch has not been deployed yet.</RailNote>
    );
  }
  return <RailPanel title="Deployment Preview">{body}</RailPanel>;
}

function ActivityRailPanel({ pullRequest }: { pullRequest: PullRequest }) {
  const timeline = useTimeline(pullRequest.id);
  let body;
  if (timeline.data === undefined && timeline.error) {
    body = <RailNote>Activity unavailable</RailNote>;
  } else if (timeline.data === undefined) {
    body = <RailLoading label="Loading recent activity…" />;
  } else if (timeline.data.length === 0) {
    body = <RailNote>Nothing has happened on this branch yet.</RailNote>;
  } else {
    const newest = [...timeline.data]
      .sort((a, b) => timeOf(b.created_at) - timeOf(a.created_at) || 0)
      .slice(0, 4);
    body = (
      <ul className="flex flex-col gap-2">
        {newest.map((event) => (
          <li key={event.id} className="flex items-start gap-2">
            <EventMark event={event} />
            <div className="flex min-w-0 flex-1 flex-col">
              <span className="text-sm text-fg">{event.title}</span>
              <RelativeTime value={event.created_at} className="text-xs text-fg-muted" />
            </div>
          </li>
        ))}
      </ul>
    );
  }
  return (
    <RailPanel title="Activity">
      {body}
      <ButtonLink to={routes.activity()} size="sm" block>
        View all activity
      </ButtonLink>
    </RailPanel>
  );
}
