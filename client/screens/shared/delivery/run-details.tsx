import { GitBranch } from 'lucide-react';
import type { ReactNode } from 'react';
import { formatDateTime, formatDuration } from '../../../core/format';
import type { Deployment } from '@vantor/contract';
import { DeploymentStatus, DeploymentStrategy } from '../../../core/vocabulary';
import { Avatar } from '../../../kit';
import { CopyableValue } from './copyable-value';
import { deploymentElapsedMs, startTimeOf } from './deployment-timing';
import { DetailList, type DetailItem } from './detail-list';
import { environmentLabel } from './environment-label';
import { StatusIcon } from './status-icon';

const DIGEST_SHOWN = 19;

/** The start of a long image digest; the copy action takes all of it. */
export function shortDigest(digest: string): string {
  return digest.length > DIGEST_SHOWN ? `${digest.slice(0, DIGEST_SHOWN)}…` : digest;
}

const none = <span className="text-fg-muted">none</span>;

function detailItems(deployment: Deployment, now: number, complete: boolean): DetailItem[] {
  const author = deployment.triggered_by;
  const row = (label: string, value: ReactNode): DetailItem => ({ label, value });
  const digest = deployment.image_digest;
  const pullRequest = deployment.pull_request_number;
  return [
    row('Environment', environmentLabel(deployment.environment_name)),
    row(
      'Branch',
      <>
        <GitBranch aria-hidden className="size-3.5 shrink-0 text-fg-muted" />
        <span className="truncate">{deployment.branch}</span>
      </>,
    ),
    row(
      'Commit',
      <CopyableValue
        text={deployment.short_sha}
        value={deployment.commit_sha}
        label="Copy commit sha"
      />,
    ),
    ...(complete
      ? [
          row(
            'Message',
            <span className="truncate" title={deployment.commit_message}>
              {deployment.commit_message}
            </span>,
          ),
        ]
      : []),
    row(
      'Author',
      <>
        <Avatar name={author?.name ?? ''} src={author?.avatar_url} size={20} />
        <span className="truncate">{author?.name ?? '—'}</span>
      </>,
    ),
    ...(complete
      ? [row('Strategy', DeploymentStrategy.label(deployment.strategy) ?? deployment.strategy)]
      : []),
    row('Started', formatDateTime(startTimeOf(deployment))),
    ...(complete
      ? [
          row(
            'Finished',
            deployment.finished_at === null
              ? 'still running'
              : formatDateTime(deployment.finished_at),
          ),
        ]
      : []),
    row('Duration', formatDuration(deploymentElapsedMs(deployment, now))),
    row(
      'Status',
      <>
        <StatusIcon status={deployment.status} decorative />
        {DeploymentStatus.label(deployment.status) ?? deployment.status}
      </>,
    ),
    ...(complete
      ? [
          row(
            'Image',
            digest ? (
              <CopyableValue text={shortDigest(digest)} value={digest} label="Copy image digest" />
            ) : (
              none
            ),
          ),
          row('Pull request', pullRequest === null ? none : `#${pullRequest}`),
        ]
      : []),
  ];
}

/**
 * The facts of a run as labelled rows: the essentials, or with `complete` also its message,
 * strategy, end, image and pull request.
 */
export function RunDetails({
  deployment,
  now,
  complete = false,
}: {
  deployment: Deployment;
  now: number;
  complete?: boolean;
}) {
  return (
    <section aria-label="Details" className="min-w-0">
      <DetailList items={detailItems(deployment, now, complete)} />
    </section>
  );
}
