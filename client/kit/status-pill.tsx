import {
  Ban,
  Check,
  CircleCheck,
  CircleDot,
  Clock,
  GitMerge,
  GitPullRequestArrow,
  GitPullRequestClosed,
  GitPullRequestDraft,
  LoaderCircle,
  Radio,
  Rocket,
  TriangleAlert,
  Undo2,
  X,
  type LucideIcon,
} from 'lucide-react';
import {
  ACTIVE_DEPLOYMENT_STATUSES,
  CheckStatus,
  DeploymentStatus,
  EnvironmentStatus,
  IssueState,
  PullRequestStatus,
  ReviewState,
  type TonedEnumeration,
} from '../core/vocabulary';
import { cx } from './class-names';
import { Pill, type PillProps } from './pill';

export type StatusKind =
  'pull-request' | 'review' | 'check' | 'deployment' | 'environment' | 'issue';

interface KindRules {
  readonly vocabulary: TonedEnumeration<string>;
  pulses(status: string): boolean;
  /** Icons of the statuses that have their own; the others take the fallback. */
  readonly icons: Readonly<Record<string, LucideIcon>>;
  readonly fallbackIcon: LucideIcon;
}

const never = () => false;

const kinds: Record<StatusKind, KindRules> = {
  'pull-request': {
    vocabulary: PullRequestStatus,
    pulses: never,
    icons: {
      draft: GitPullRequestDraft,
      approved: CircleCheck,
      changes_requested: TriangleAlert,
      merged: GitMerge,
      closed: GitPullRequestClosed,
    },
    fallbackIcon: GitPullRequestArrow,
  },
  review: {
    vocabulary: ReviewState,
    pulses: (status) => status === 'commented',
    icons: { approved: Check, changes_requested: TriangleAlert, dismissed: Ban },
    fallbackIcon: Clock,
  },
  check: {
    vocabulary: CheckStatus,
    pulses: (status) => status === 'in_progress',
    icons: { in_progress: LoaderCircle, success: Check, failure: X, skipped: Ban, cancelled: Ban },
    fallbackIcon: Clock,
  },
  deployment: {
    vocabulary: DeploymentStatus,
    pulses: (status) => ACTIVE_DEPLOYMENT_STATUSES.has(status),
    icons: { active: Check, failed: X, rolled_back: Undo2, cancelled: Ban },
    fallbackIcon: Rocket,
  },
  environment: {
    vocabulary: EnvironmentStatus,
    pulses: (status) => status === 'deploying',
    icons: { active: Radio },
    fallbackIcon: Rocket,
  },
  issue: {
    vocabulary: IssueState,
    pulses: never,
    icons: {},
    fallbackIcon: CircleDot,
  },
};

function statusIcon(rules: KindRules, status: string) {
  // Statuses come unchecked from the server: inherited names such as "constructor" must not match.
  const Icon = (Object.hasOwn(rules.icons, status) && rules.icons[status]) || rules.fallbackIcon;
  return <Icon aria-hidden className={cx(Icon === LoaderCircle && 'animate-spin-briefly')} />;
}

export interface StatusPillProps extends Omit<PillProps, 'tone' | 'dot' | 'pulse' | 'icon'> {
  kind: StatusKind;
  /** A wire value; one outside the vocabulary shows as itself in neutral. */
  status: string;
  withIcon?: boolean;
  /** A status dot, only when no icon is shown; it pulses while the work is in progress. */
  dot?: boolean;
  /** Replaces the vocabulary's label. */
  label?: string;
}

/** A pill whose label, tone, icon and pulse come from the vocabulary of its kind. */
export function StatusPill({
  kind,
  status,
  withIcon = false,
  dot = false,
  label,
  size = 'sm',
  variant = 'subtle',
  ...props
}: StatusPillProps) {
  const rules = kinds[kind];
  return (
    <Pill
      tone={rules.vocabulary.tone(status) ?? 'neutral'}
      variant={variant}
      size={size}
      dot={dot && !withIcon}
      pulse={rules.pulses(status)}
      icon={withIcon ? statusIcon(rules, status) : undefined}
      {...props}
    >
      {label ?? rules.vocabulary.label(status) ?? status}
    </Pill>
  );
}
