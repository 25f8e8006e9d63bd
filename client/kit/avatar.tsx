import { useEffect, useState, type ComponentProps } from 'react';
import { avatarInitials, avatarTone } from './avatar-appearance';
import { cx } from './class-names';
import { iconCircleClass } from './tone-styles';

export type AvatarSize = 16 | 20 | 24 | 28 | 32 | 40;

/** Box and initials size of each avatar size, shared with the "+n" circle of a group. */
export const avatarSizes: Record<AvatarSize, string> = {
  16: 'size-4 text-[7px]',
  20: 'size-5 text-[8px]',
  24: 'size-6 text-2xs',
  28: 'size-7 text-2xs',
  32: 'size-8 text-xs',
  40: 'size-10 text-sm',
};

const rings = {
  none: '',
  subtle: 'ring-2 ring-line-subtle',
  accent: 'ring-2 ring-accent',
  success: 'ring-2 ring-success',
};

export interface AvatarProps extends Omit<ComponentProps<'span'>, 'children'> {
  name: string;
  src?: string | null;
  /** Overrides the initials taken from the name. */
  initials?: string;
  size?: AvatarSize;
  ring?: keyof typeof rings;
  /** How long a failed image waits before the initials replace it. */
  fallbackDelayMs?: number;
}

export function Avatar({
  name,
  src,
  initials,
  size = 24,
  ring = 'none',
  fallbackDelayMs = 120,
  className,
  ...props
}: AvatarProps) {
  const image = src || undefined;
  const [failedSrc, setFailedSrc] = useState<string>();
  const [fallbackSrc, setFallbackSrc] = useState<string>();

  useEffect(() => {
    if (failedSrc === undefined) return;
    // A brief wait keeps the initials from flashing for an image that fails at once.
    const timer = setTimeout(() => setFallbackSrc(failedSrc), fallbackDelayMs);
    return () => clearTimeout(timer);
  }, [failedSrc, fallbackDelayMs]);

  const showImage = image !== undefined && failedSrc !== image;
  const showInitials = image === undefined || fallbackSrc === image;
  const label = name.trim();

  return (
    <span
      role={label ? 'img' : undefined}
      aria-label={label || undefined}
      aria-hidden={label ? undefined : true}
      className={cx(
        'relative inline-flex shrink-0 items-center justify-center overflow-hidden rounded-full font-semibold select-none',
        avatarSizes[size],
        rings[ring],
        showImage ? 'bg-surface-2' : iconCircleClass(avatarTone(name)),
        className,
      )}
      {...props}
    >
      {showImage && (
        <img
          src={image}
          alt=""
          draggable={false}
          className="size-full object-cover"
          onError={() => setFailedSrc(image)}
        />
      )}
      {showInitials && <span aria-hidden>{initials ?? avatarInitials(name)}</span>}
    </span>
  );
}
