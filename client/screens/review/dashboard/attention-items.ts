import {
  type Deployment,
  type Environment,
  type Notification,
  type PullRequest,
  displayName,
} from '@vantor/contract';
import { notificationRoute } from '../../../core/notifications';
import { routes } from '../../../core/routes';
import { reviewersOf } from '../../shared/pull-requests/pull-request-parts';
import type { Tone } from '../../../core/vocabulary';
import { timeOf } from './day-windows';
import { deploymentStart, isWaitingOnMe, myReviewRequest } from './dashboard-series';

export const FAILED_DEPLOYMENT_LOOKBACK_MS = 172_800_000;

export type AttentionKind = 'deployment' | 'ci' | 'changes' | 'review' | 'mention';

export const ATTENTION_LABELS: Readonly<Record<AttentionKind, string>> = {
  deployment: 'Failed deployment',
  ci: 'Failing checks',
  changes: 'Changes requested',
  review: 'Review requested',
  mention: 'Mention',
};

export type AttentionAction =
  | { readonly kind: 'open'; readonly label: string; readonly to: string }
  | {
      readonly kind: 'redeploy';
      readonly label: string;
      readonly to: string;
      readonly environmentId: string;
      readonly branch: string;
      readonly commitSha: string;
    }
  | {
      readonly kind: 'notification';
      readonly label: string;
      readonly to: string;
      readonly notificationId: string;
    };

export interface AttentionItem {
  readonly id: string;
  readonly priority: 0 | 1 | 2 | 3 | 4;
  readonly icon: AttentionKind;
  readonly tone: Tone;
  readonly title: string;
  readonly reason: string;
  readonly at: string | null;
  readonly action: AttentionAction;
}

export interface AttentionSources {
  readonly myPullRequests: readonly PullRequest[];
  readonly reviewRequests: readonly PullRequest[];
  readonly deployments: readonly Deployment[];
  readonly environments: readonly Environment[];
  readonly notifications: readonly Notification[];
  readonly login: string;
  readonly now: number;
}

const numbered = (pr: PullRequest) => `#${pr.number} ${pr.title}`;

function failedDeployments({ deployments, environments, now }: AttentionSources): AttentionItem[] {
  const known = new Set(environments.map((environment) => environment.id));
  return deployments.flatMap((run): AttentionItem[] => {
    const began = deploymentStart(run);
    if (run.status !== 'failed' || began === null) return [];
    if (began < now - FAILED_DEPLOYMENT_LOOKBACK_MS) return [];
    const to = routes.deployment(run.id);
    return [
      {
        id: `deployment:${run.id}`,
        priority: 0,
        icon: 'deployment',
        tone: 'danger',
        title: `${run.environment_name} deployment failed`,
        reason: `${run.branch} · ${run.short_sha} · ${run.commit_message}`,
        at: new Date(began).toISOString(),
        action: known.has(run.environment_id)
          ? {
              kind: 'redeploy',
              label: 'Redeploy',
              to,
              environmentId: run.environment_id,
              branch: run.branch,
              commitSha: run.commit_sha,
            }
          : { kind: 'open', label: 'View logs', to },
      },
    ];
  });
}

function failingChecks({ myPullRequests, reviewRequests }: AttentionSources): AttentionItem[] {
  const seen = new Set<string>();
  return [...myPullRequests, ...reviewRequests].flatMap((pr): AttentionItem[] => {
    if (seen.has(pr.id)) return [];
    seen.add(pr.id);
    const checks = pr.checks_summary;
    if (!(checks?.failure > 0)) return [];
    return [
      {
        id: `ci:${pr.id}`,
        priority: 1,
        icon: 'ci',
        tone: 'danger',
        title: numbered(pr),
        reason: `${checks.failure} of ${checks.total} checks failed on ${pr.source_branch}`,
        at: pr.updated_at,
        action: { kind: 'open', label: 'View checks', to: routes.pullRequest(pr.id) },
      },
    ];
  });
}

function changesRequested({ myPullRequests }: AttentionSources): AttentionItem[] {
  return myPullRequests
    .filter((pr) => pr.status === 'changes_requested')
    .map((pr) => {
      const reviewer = reviewersOf(pr).find((request) => request.state === 'changes_requested');
      return {
        id: `changes:${pr.id}`,
        priority: 2,
        icon: 'changes',
        tone: 'warning',
        title: numbered(pr),
        reason: reviewer
          ? `${displayName(reviewer.user)} requested changes on ${pr.source_branch}`
          : `Changes requested on ${pr.source_branch}`,
        at: reviewer?.responded_at ?? pr.updated_at,
        action: { kind: 'open', label: 'Open', to: routes.pullRequest(pr.id) },
      };
    });
}

function reviewRequested({ reviewRequests, login }: AttentionSources): AttentionItem[] {
  return reviewRequests
    .filter((pr) => isWaitingOnMe(pr, login))
    .map((pr) => ({
      id: `review:${pr.id}`,
      priority: 3,
      icon: 'review',
      tone: 'accent',
      title: numbered(pr),
      reason: `${displayName(pr.author)} asked for your review · +${pr.additions} \u2212${pr.deletions} across ${pr.changed_files} files`,
      at: myReviewRequest(pr, login)?.requested_at ?? null,
      action: { kind: 'open', label: 'Review', to: routes.pullRequest(pr.id) },
    }));
}

function mentions({ notifications }: AttentionSources): AttentionItem[] {
  return notifications.flatMap((notification): AttentionItem[] => {
    // Only a path of this app is followed, whatever the server sent.
    const link = notificationRoute(notification);
    if (notification.read || !link) return [];
    if (notification.kind !== 'mention' && notification.kind !== 'comment') return [];
    return [
      {
        id: `mention:${notification.id}`,
        priority: 4,
        icon: 'mention',
        tone: 'purple',
        title: notification.title,
        reason: notification.body,
        at: notification.created_at,
        action: { kind: 'notification', label: 'Open', to: link, notificationId: notification.id },
      },
    ];
  });
}

/** What needs the user, most urgent first, newest first within a kind. */
export function attentionItems(sources: AttentionSources): readonly AttentionItem[] {
  return [
    ...failedDeployments(sources),
    ...failingChecks(sources),
    ...changesRequested(sources),
    ...reviewRequested(sources),
    ...mentions(sources),
  ].sort((a, b) => a.priority - b.priority || (timeOf(b.at) ?? 0) - (timeOf(a.at) ?? 0));
}
