import {
  GitMerge,
  GitPullRequest,
  GitPullRequestClosed,
  GitPullRequestDraft,
  type LucideIcon,
} from 'lucide-react';
import { PullRequestStatus, type Tone } from '../../../core/vocabulary';
import { cx, toneTextClass, Tooltip } from '../../../kit';

const icons: Partial<Record<string, LucideIcon>> = {
  draft: GitPullRequestDraft,
  merged: GitMerge,
  closed: GitPullRequestClosed,
};

export interface PullRequestStatusIconProps {
  status: string;
  className?: string;
}

/** The status as a coloured pull request glyph, named by its label. */
function glyph(status: string) {
  // Statuses come unchecked from the server: inherited names such as "constructor" must not match.
  const Icon = (Object.hasOwn(icons, status) && icons[status]) || GitPullRequest;
  const tone: Tone = PullRequestStatus.tone(status) ?? 'neutral';
  return <Icon aria-hidden className={cx('size-4', toneTextClass(tone))} />;
}

export function PullRequestStatusIcon({ status, className }: PullRequestStatusIconProps) {
  const label = PullRequestStatus.label(status) ?? status;
  return (
    <Tooltip content={label}>
      <span role="img" aria-label={label} className={cx('inline-flex shrink-0', className)}>
        {glyph(status)}
      </span>
    </Tooltip>
  );
}
