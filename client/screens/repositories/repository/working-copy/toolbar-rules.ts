import type { GitStatus, GitSyncResult } from '../../../../core/git';
import { isCleanStatus } from '../../../../core/git';

type Counts = Pick<GitStatus, 'upstream' | 'ahead' | 'behind'>;

/** Why "Pull" cannot act, or null when it can. */
export function pullBlockedReason({ upstream, behind }: Counts): string | null {
  if (!upstream) return 'This branch has no upstream to pull from';
  if (behind === 0) return 'Nothing to pull — already up to date';
  return null;
}

/** Why "Push" cannot act: only an upstream that already has every commit stops it. */
export function pushBlockedReason({ upstream, ahead }: Counts): string | null {
  return upstream && ahead === 0 ? 'Nothing to push — origin has every local commit' : null;
}

/** What "Push" says while it can act: a branch without upstream is published. */
export function pushHint({ upstream }: Counts): string | null {
  return upstream ? null : 'Push will publish this branch and set its upstream';
}

export function stashBlockedReason(status: GitStatus): string | null {
  return isCleanStatus(status) ? 'Nothing to stash — the working copy is clean' : null;
}

export function popBlockedReason({ stash_count }: Pick<GitStatus, 'stash_count'>): string | null {
  return stash_count === 0 ? 'The stash is empty' : null;
}

/** The fetch toast's text: git's own summary, or the counts when git said nothing. */
export function fetchSummary(result: GitSyncResult): string {
  const message = result.message.trim();
  return message || `${result.behind} behind · ${result.ahead} ahead`;
}
