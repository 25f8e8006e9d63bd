import { displayName, type Review } from '@vantor/contract';
import { ReviewState, type Tone } from '../../../core/vocabulary';
import { Badge, cx, RelativeTime, StatusDot, toneTextClass } from '../../../kit';

const indicatorTones: Readonly<Record<string, Tone>> = {
  pending: 'muted',
  commented: 'warning',
  approved: 'success',
  changes_requested: 'danger',
  dismissed: 'muted',
};

const badgeTones: Readonly<Record<string, Tone>> = {
  pending: 'neutral',
  commented: 'accent',
  approved: 'success',
  changes_requested: 'danger',
  dismissed: 'neutral',
};

const toneOf = (table: Readonly<Record<string, Tone>>, state: string): Tone =>
  (Object.hasOwn(table, state) && table[state]) || 'neutral';

/** A reviewer's state as coloured text; a review in progress has a pulsing dot. */
export function ReviewStateIndicator({ state, className }: { state: string; className?: string }) {
  const tone = toneOf(indicatorTones, state);
  return (
    <span
      className={cx(
        'inline-flex shrink-0 items-center gap-1.5 text-sm font-medium',
        toneTextClass(tone),
        className,
      )}
    >
      {state === 'commented' && <StatusDot tone={tone} size="xs" pulse />}
      {ReviewState.label(state) ?? state}
    </span>
  );
}

export function ReviewStateBadge({ state }: { state: string }) {
  return <Badge tone={toneOf(badgeTones, state)}>{ReviewState.label(state) ?? state}</Badge>;
}

/** A submitted review's first line: who, their verdict, and when. */
export function ReviewHeading({ review }: { review: Review }) {
  return (
    <div className="flex items-center gap-2">
      <span className="truncate text-base font-medium text-fg">{displayName(review.reviewer)}</span>
      <ReviewStateBadge state={review.state} />
      <RelativeTime
        value={review.submitted_at}
        className="ml-auto shrink-0 text-sm text-fg-muted"
      />
    </div>
  );
}
