import { Activity, RefreshCw } from 'lucide-react';
import type { ReactNode } from 'react';
import { formatDateTime, formatDuration, formatRelativeTime } from '../../../core/format';
import type { Deployment, Environment } from '@vantor/contract';
import { Button, Pill } from '../../../kit';
import { healthEndpoint, healthResult, healthStatus, healthStep } from './health-model';

function Row({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="grid grid-cols-[104px_1fr] gap-2 py-1 text-sm">
      <dt className="text-fg-3">{label}</dt>
      <dd className="min-w-0 text-fg-2">{children}</dd>
    </div>
  );
}

/** The health gate of the environment's last run. */
export function HealthPanel({
  environment,
  last,
  refreshing,
  onRefresh,
  now,
}: {
  environment: Environment;
  last: Deployment | null;
  refreshing: boolean;
  onRefresh: () => void;
  now: number;
}) {
  const step = healthStep(last);
  const status = healthStatus(step);
  const endpoint = healthEndpoint(environment.url);
  const checked = step?.started_at ?? last?.finished_at ?? null;
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center gap-2">
        <Activity aria-hidden className="size-4 text-fg-3" />
        <Pill size="xs" dot tone={status.tone} pulse={status.pulse}>
          {status.label}
        </Pill>
        <Button
          size="sm"
          className="ml-auto"
          leftIcon={<RefreshCw className="size-3" />}
          loading={refreshing}
          onClick={onRefresh}
        >
          Refresh
        </Button>
      </div>
      <dl>
        <Row label="Endpoint">
          {endpoint ? (
            <span className="font-mono">{endpoint}</span>
          ) : (
            <span className="text-fg-muted">No public URL — the gate is skipped.</span>
          )}
        </Row>
        <Row label="Expectation">HTTP 200 within 30s, 3 consecutive attempts</Row>
        <Row label="Result">{healthResult(step)}</Row>
        <Row label="Latency">
          {typeof step?.duration_ms === 'number' ? formatDuration(step.duration_ms) : '—'}
        </Row>
        <Row label="Checked">
          {checked ? `${formatDateTime(checked)} (${formatRelativeTime(checked, now)})` : '—'}
        </Row>
      </dl>
    </div>
  );
}
