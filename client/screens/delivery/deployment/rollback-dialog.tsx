import { RotateCcw } from 'lucide-react';
import type { ReactNode } from 'react';
import { formatRelativeTime } from '../../../core/format';
import { useNow } from '../../../core/hooks';
import type { Deployment } from '@vantor/contract';
import { ConfirmDialog, cx } from '../../../kit';
import { startTimeOf } from '../../shared/delivery/deployment-timing';
import { environmentLabel } from '../../shared/delivery/environment-label';
import { rollbackDestination } from './rollback-target';

function CommitBox({
  caption,
  tone,
  children,
}: {
  caption: string;
  tone: 'neutral' | 'warning';
  children: ReactNode;
}) {
  return (
    <section
      aria-label={caption}
      className={cx(
        'flex flex-col gap-0.5 rounded-md border px-3 py-2 text-sm',
        tone === 'warning' ? 'border-warning/40 bg-warning-subtle' : 'border-line bg-surface-2',
      )}
    >
      <span className="text-2xs font-semibold tracking-wide text-fg-3 uppercase">{caption}</span>
      {children}
    </section>
  );
}

function ShaAndBranch({ sha, branch }: { sha: string; branch: string }) {
  return (
    <span className="truncate text-fg">
      <span className="font-mono text-fg-link">{sha}</span> · {branch}
    </span>
  );
}

/** Asks before a rollback, saying what is live and where the environment most likely returns. */
export function RollbackDialog({
  deployment,
  target,
  open,
  onOpenChange,
  rollingBack,
  onConfirm,
}: {
  deployment: Deployment;
  /** The earlier run the rollback most likely returns to, if one is known. */
  target: Deployment | null;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  rollingBack: boolean;
  onConfirm: () => void;
}) {
  const now = useNow();
  const label = environmentLabel(deployment.environment_name);
  const destination = rollbackDestination(deployment, target);
  return (
    <ConfirmDialog
      open={open}
      onOpenChange={onOpenChange}
      size="md"
      title={`Roll ${label} back?`}
      description="This starts a new deployment that restores the previous commit. Nothing is deleted — the current deployment is marked rolled back."
      confirmLabel={`Roll back ${label}`}
      confirmIcon={<RotateCcw className="size-3.5" />}
      busy={rollingBack}
      onConfirm={onConfirm}
    >
      <CommitBox caption="Live now" tone="neutral">
        <ShaAndBranch sha={deployment.short_sha} branch={deployment.branch} />
        <span className="truncate text-fg-3">{deployment.commit_message}</span>
      </CommitBox>
      <CommitBox caption="Rolling back to" tone="warning">
        {destination.sha === null ? (
          <span className="text-fg">The previous commit on this environment</span>
        ) : (
          <ShaAndBranch sha={destination.sha} branch={destination.branch} />
        )}
        <span className="truncate text-fg-3">
          {target
            ? `${target.commit_message} · deployed ${formatRelativeTime(startTimeOf(target), now)}`
            : 'The API will resolve the last known good commit for this environment.'}
        </span>
      </CommitBox>
    </ConfirmDialog>
  );
}
