import type { ComponentProps } from 'react';
import { displayName, type User } from '@vantor/contract';
import { Avatar, avatarSizes, type AvatarSize } from './avatar';
import { cx } from './class-names';

export type AvatarGroupUser = Pick<User, 'id' | 'name' | 'login' | 'avatar_url'>;

const overlap: Record<AvatarSize, string> = {
  16: '-ml-1',
  20: '-ml-1.5',
  24: '-ml-1.5',
  28: '-ml-2',
  32: '-ml-2',
  40: '-ml-2.5',
};

export interface AvatarGroupProps extends Omit<ComponentProps<'div'>, 'children'> {
  users: readonly AvatarGroupUser[];
  size?: AvatarSize;
  /** How many avatars are drawn before a "+n" circle stands for the rest. */
  max?: number;
}

export function AvatarGroup({ users, size = 24, max = 4, className, ...props }: AvatarGroupProps) {
  const shown = users.slice(0, Math.max(0, max));
  const rest = users.length - shown.length;
  return (
    <div className={cx('flex items-center', className)} {...props}>
      {shown.map((user, index) => (
        <Avatar
          key={user.id ?? index}
          name={displayName(user)}
          src={user.avatar_url}
          size={size}
          ring="subtle"
          className={index > 0 ? overlap[size] : undefined}
        />
      ))}
      {rest > 0 && (
        <span
          role="img"
          aria-label={`${rest} more`}
          className={cx(
            'inline-flex items-center justify-center rounded-full bg-surface-2 font-medium text-fg-3 tabular-nums ring-2 ring-line-subtle',
            avatarSizes[size],
            shown.length > 0 && overlap[size],
          )}
        >
          +{rest}
        </span>
      )}
    </div>
  );
}
