import { GitBranch, Lock } from 'lucide-react';
import { Link } from 'react-router';
import { cx, focusRing, Tooltip } from '../../../kit';

const tones = {
  accent: 'bg-accent-subtle text-accent-text',
  default: 'bg-surface-2 text-fg-2',
  muted: 'bg-surface-2/60 text-fg-3',
};

const sizes = {
  sm: 'h-5 gap-1 px-1.5 text-xs [&_svg]:size-3',
  md: 'h-6 gap-1.5 px-2 text-sm [&_svg]:size-3.5',
};

export interface BranchLabelProps {
  name: string;
  tone?: keyof typeof tones;
  size?: keyof typeof sizes;
  /** The branch glyph before the name. */
  icon?: boolean;
  /** A lock after the name. */
  protectedBranch?: boolean;
  /** Makes the chip a link. */
  route?: string;
  /** The widest the chip may grow, in pixels; the name is cut with an ellipsis. */
  maxWidth?: number;
  className?: string;
}

/** A branch name as a small monospace chip, with the full name on hover. */
export function BranchLabel({
  name,
  tone = 'default',
  size = 'sm',
  icon = true,
  protectedBranch = false,
  route,
  maxWidth,
  className,
}: BranchLabelProps) {
  const shape = cx(
    'inline-flex min-w-0 shrink items-center rounded-sm font-mono [&_svg]:shrink-0',
    tones[tone],
    sizes[size],
    className,
  );
  // One max-width for both limits: two max-width classes would compete on stylesheet order.
  const style = { maxWidth: maxWidth === undefined ? '100%' : `min(100%, ${maxWidth}px)` };
  const content = (
    <>
      {icon && <GitBranch aria-hidden />}
      <span className="truncate">{name}</span>
      {protectedBranch && <Lock role="img" aria-label="Protected branch" aria-hidden={false} />}
    </>
  );
  return (
    <Tooltip content={name}>
      {route === undefined ? (
        <span className={shape} style={style}>
          {content}
        </span>
      ) : (
        <Link to={route} className={cx(shape, 'hover:underline', focusRing)} style={style}>
          {content}
        </Link>
      )}
    </Tooltip>
  );
}
