import {
  Check,
  CircleDot,
  GitBranch,
  GitCommitHorizontal,
  GitMerge,
  GitPullRequest,
  GitPullRequestClosed,
  MessageSquare,
  Play,
  Rocket,
  Server,
  ThumbsUp,
  Trash2,
  TriangleAlert,
  UserPlus,
  X,
  type LucideIcon,
} from 'lucide-react';
import { defineLookup, type ActivityKind, type Tone } from '../core/vocabulary';

export interface ActivityKindStyle {
  readonly icon: LucideIcon;
  readonly tone: Tone;
}

const styles = defineLookup<ActivityKind, ActivityKindStyle>({
  commit_pushed: { icon: GitCommitHorizontal, tone: 'accent' },
  branch_created: { icon: GitBranch, tone: 'info' },
  branch_deleted: { icon: Trash2, tone: 'neutral' },
  pr_opened: { icon: GitPullRequest, tone: 'accent' },
  pr_merged: { icon: GitMerge, tone: 'purple' },
  pr_closed: { icon: GitPullRequestClosed, tone: 'danger' },
  review_requested: { icon: UserPlus, tone: 'accent' },
  review_approved: { icon: ThumbsUp, tone: 'success' },
  review_changes_requested: { icon: TriangleAlert, tone: 'warning' },
  review_commented: { icon: MessageSquare, tone: 'info' },
  ci_started: { icon: Play, tone: 'info' },
  ci_passed: { icon: Check, tone: 'success' },
  ci_failed: { icon: X, tone: 'danger' },
  deployment_started: { icon: Rocket, tone: 'info' },
  deployment_succeeded: { icon: Rocket, tone: 'success' },
  deployment_failed: { icon: Rocket, tone: 'danger' },
  environment_updated: { icon: Server, tone: 'warning' },
});

/** A kind the server added after this client was built still gets a neutral mark. */
const unknownKind: ActivityKindStyle = { icon: CircleDot, tone: 'neutral' };

/** The icon and tone of an activity kind. */
export function activityKindStyle(kind: string): ActivityKindStyle {
  return styles(kind) ?? unknownKind;
}

export interface ActivityKindGroup {
  readonly id: 'code' | 'pull-requests' | 'reviews' | 'ci' | 'deployments';
  readonly label: string;
  readonly kinds: readonly ActivityKind[];
}

/** The kinds grouped as the activity filters offer them. */
export const activityKindGroups: readonly ActivityKindGroup[] = [
  { id: 'code', label: 'Code', kinds: ['commit_pushed', 'branch_created', 'branch_deleted'] },
  { id: 'pull-requests', label: 'Pull requests', kinds: ['pr_opened', 'pr_merged', 'pr_closed'] },
  {
    id: 'reviews',
    label: 'Reviews',
    kinds: ['review_requested', 'review_approved', 'review_changes_requested', 'review_commented'],
  },
  { id: 'ci', label: 'CI checks', kinds: ['ci_started', 'ci_passed', 'ci_failed'] },
  {
    id: 'deployments',
    label: 'Deployments',
    kinds: [
      'deployment_started',
      'deployment_succeeded',
      'deployment_failed',
      'environment_updated',
    ],
  },
];
