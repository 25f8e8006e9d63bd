import { ListChecks, RotateCw } from 'lucide-react';
import { useId, type ReactNode } from 'react';
import { formatCount } from '../../../../core/format';
import type { CheckRun, PullRequest } from '@vantor/contract';
import {
  Button,
  cx,
  EmptyState,
  LoadingState,
  Panel,
  panelClass,
  toneTextClass,
} from '../../../../kit';
import { useChecks } from '../api/get-pull-request-parts';
import { useRerunCheck, useRerunningChecks } from '../api/use-rerun-check';
import { SectionFailure } from '../section-failure';
import { CheckRow, isCheckRunning } from './check-row';
import { CheckStatusIcon } from './check-status-icon';
import {
  checksHeading,
  checksTally,
  countChecks,
  groupChecks,
  overallCheckStatus,
  type CheckGroup,
} from './check-summary';

const RUNNING_TICK_MS = 1_000;
const IDLE_TICK_MS = 30_000;

/** The pull request's CI checks: how they stand, then each group of them. */
export function ChecksTab({ pullRequest }: { pullRequest: PullRequest }) {
  const checks = useChecks(pullRequest.id);
  const rerun = useRerunCheck(pullRequest.id);
  const rerunning = useRerunningChecks();

  let content;
  if (checks.data === undefined && checks.error) {
    content = (
      <Panel className="p-3.5">
        <SectionFailure
          title="Checks could not be loaded"
          error={checks.error}
          onRetry={() => void checks.refetch()}
        />
      </Panel>
    );
  } else if (checks.data === undefined) {
    content = (
      <Panel>
        <LoadingState variant="rows" count={5} rowHeight={44} label="Loading checks…" />
      </Panel>
    );
  } else if (checks.data.length === 0) {
    content = (
      <Panel>
        <EmptyState
          icon={<ListChecks />}
          title="No checks have run"
          description={`Nothing is configured to run against ${pullRequest.source_branch} yet.`}
        />
      </Panel>
    );
  } else {
    const list = checks.data;
    const tickMs = list.some(isCheckRunning) ? RUNNING_TICK_MS : IDLE_TICK_MS;
    content = (
      <>
        <ChecksSummary
          checks={list}
          refreshing={checks.isFetching}
          onRefresh={() => void checks.refetch()}
        />
        {groupChecks(list).map(({ group, checks: grouped }) => (
          <CheckGroupPanel key={group.status} group={group} count={grouped.length}>
            {grouped.map((check) => (
              <CheckRow
                key={check.id}
                check={check}
                rerunning={rerunning.has(check.id)}
                onRerun={(chosen) => rerun.mutate(chosen)}
                tickMs={tickMs}
              />
            ))}
          </CheckGroupPanel>
        ))}
      </>
    );
  }
  return <div className="flex max-w-[900px] flex-col gap-4">{content}</div>;
}

function ChecksSummary({
  checks,
  refreshing,
  onRefresh,
}: {
  checks: readonly CheckRun[];
  refreshing: boolean;
  onRefresh: () => void;
}) {
  const counts = countChecks(checks);
  return (
    <Panel className="flex-row items-center gap-3 px-3.5 py-3">
      <CheckStatusIcon status={overallCheckStatus(counts)} className="size-5" />
      <div className="min-w-0 flex-1">
        <h2 className="truncate text-md font-semibold text-fg-strong">{checksHeading(counts)}</h2>
        <p className="text-sm text-fg-3 tabular-nums">{checksTally(counts)}</p>
      </div>
      <Button
        size="sm"
        variant="secondary"
        leftIcon={<RotateCw className="size-3.5" />}
        loading={refreshing}
        onClick={onRefresh}
      >
        Refresh
      </Button>
    </Panel>
  );
}

function CheckGroupPanel({
  group,
  count,
  children,
}: {
  group: CheckGroup;
  count: number;
  children: ReactNode;
}) {
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className={panelClass()}>
      <div className="flex h-9 items-center gap-2 border-b border-line-subtle px-3.5">
        <h3
          id={headingId}
          className={cx(
            'text-2xs font-semibold tracking-wide uppercase',
            toneTextClass(group.tone),
          )}
        >
          {group.heading}
        </h3>
        <span className="text-xs text-fg-muted tabular-nums">{formatCount(count)}</span>
      </div>
      <ul aria-labelledby={headingId} className="flex flex-col divide-y divide-line-subtle">
        {children}
      </ul>
    </section>
  );
}
