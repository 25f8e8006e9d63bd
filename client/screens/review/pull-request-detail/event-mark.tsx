import {
  CheckCircle2,
  Clock,
  GitBranch,
  GitCommitHorizontal,
  Rocket,
  Shield,
  XCircle,
} from 'lucide-react';
import type { ReactElement } from 'react';
import { displayName, type ActivityEvent } from '@vantor/contract';
import type { Tone } from '../../../core/vocabulary';
import { Avatar, IconCircle } from '../../../kit';

/** Kinds done by a person show that person. */
const PERSONAL_KINDS = new Set([
  'commit_pushed',
  'pr_opened',
  'pr_merged',
  'pr_closed',
  'review_requested',
  'review_approved',
  'review_changes_requested',
  'review_commented',
]);

const kindMarks: Readonly<Record<string, { icon: ReactElement; tone: Tone }>> = {
  branch_created: { icon: <GitBranch />, tone: 'neutral' },
  branch_deleted: { icon: <GitBranch />, tone: 'neutral' },
  ci_started: { icon: <Clock />, tone: 'info' },
  ci_passed: { icon: <CheckCircle2 />, tone: 'success' },
  ci_failed: { icon: <XCircle />, tone: 'danger' },
  deployment_started: { icon: <Rocket />, tone: 'accent' },
  deployment_succeeded: { icon: <Rocket />, tone: 'success' },
  deployment_failed: { icon: <Rocket />, tone: 'danger' },
  environment_updated: { icon: <Shield />, tone: 'warning' },
};
const otherMark = { icon: <GitCommitHorizontal />, tone: 'neutral' as Tone };

/** The actor of a personal event, else a small badge of its kind. */
export function EventMark({ event }: { event: ActivityEvent }) {
  if (PERSONAL_KINDS.has(event.kind)) {
    return <Avatar name={displayName(event.actor)} src={event.actor.avatar_url} size={24} />;
  }
  const { icon, tone } =
    (Object.hasOwn(kindMarks, event.kind) && kindMarks[event.kind]) || otherMark;
  return <IconCircle icon={icon} tone={tone} size="md" />;
}
