import { type ReviewRequest, displayName } from '@vantor/contract';
import { ReviewState } from '../../../../core/vocabulary';
import { Avatar, cx, Tooltip } from '../../../../kit';

const MAX_SHOWN = 3;

const stateRings: Record<string, string> = {
  approved: 'ring-success',
  changes_requested: 'ring-danger',
  commented: 'ring-accent',
};

// The outer ring in the colour behind the row keeps overlapping avatars apart.
const surfaceRings = {
  canvas: 'shadow-[0_0_0_3.5px_var(--color-canvas)]',
  surface: 'shadow-[0_0_0_3.5px_var(--color-surface)]',
};

export type RowSurface = keyof typeof surfaceRings;

export function ReviewerAvatars({
  reviewers,
  surface,
}: {
  reviewers: readonly ReviewRequest[];
  surface: RowSurface;
}) {
  if (reviewers.length === 0) return null;
  const rest = reviewers.length - MAX_SHOWN;
  return (
    <div className="flex items-center pl-1">
      {reviewers.slice(0, MAX_SHOWN).map(({ user, state }, index) => {
        const name = displayName(user);
        return (
          <Tooltip
            key={user.id ?? index}
            content={`${name} — ${ReviewState.label(state) ?? state}`}
          >
            <Avatar
              name={name}
              src={user.avatar_url}
              size={20}
              className={cx(
                'ring-2',
                (Object.hasOwn(stateRings, state) && stateRings[state]) || 'ring-line-strong',
                surfaceRings[surface],
                state === 'dismissed' && 'dimmed-60',
                index > 0 && '-ml-1',
              )}
            />
          </Tooltip>
        );
      })}
      {rest > 0 && <span className="ml-1 text-xs text-fg-3 tabular-nums">+{rest}</span>}
    </div>
  );
}
