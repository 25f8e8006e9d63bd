import { ChevronDown } from 'lucide-react';
import { useMemo, useState } from 'react';
import { formatTime } from '../../../core/format';
import { useNow } from '../../../core/hooks';
import type { DeploymentLogLine, DeploymentStep } from '@vantor/contract';
import {
  Collapsible,
  CollapsibleContent,
  CollapsibleTrigger,
  cx,
  Skeleton,
  VirtualList,
} from '../../../kit';
import { StepStatusIcon } from '../../shared/delivery/status-icon';
import {
  linesByStep,
  linesOfStep,
  stepStartsOpen,
  stepStatusText,
  stepTime,
  type StepTime,
} from './step-timeline-model';

const LEVEL_COLOURS: Readonly<Record<string, string>> = {
  debug: 'text-fg-muted',
  info: 'text-fg-2',
  warn: 'text-warning',
  error: 'text-danger',
};

const TIME_COLOURS: Record<StepTime['tone'], string> = {
  muted: 'text-fg-muted',
  info: 'text-info',
  plain: 'text-fg-3',
};

/** Rows of a step's output before the first is measured; wrapped lines grow past it. */
const LINE_HEIGHT = 20;

function StepOutput({
  name,
  lines,
  pending,
}: {
  name: string;
  lines: readonly DeploymentLogLine[];
  pending: boolean;
}) {
  const box = 'rounded-md border border-line-subtle bg-code px-3 py-2 font-mono text-xs leading-5';
  if (pending) {
    return (
      <div aria-hidden className={cx(box, 'flex flex-col gap-2')}>
        {[70, 55, 62].map((width) => (
          <Skeleton key={width} style={{ width: `${width}%` }} />
        ))}
      </div>
    );
  }
  if (lines.length === 0) {
    return <p className={cx(box, 'text-fg-muted')}>No output was recorded for this step.</p>;
  }
  // A step of a long run writes thousands of lines; only those in view are built.
  return (
    <VirtualList
      items={lines}
      label={`Output of ${name}`}
      estimateSize={LINE_HEIGHT}
      measure
      overscan={12}
      getItemKey={(line) => line.id}
      className={cx(box, 'max-h-52')}
      renderItem={(line) => (
        <div className="flex gap-3">
          <span className="shrink-0 text-fg-muted tabular-nums">{formatTime(line.timestamp)}</span>
          <span
            className={cx(
              'min-w-0 break-words whitespace-pre-wrap',
              LEVEL_COLOURS[line.level] ?? LEVEL_COLOURS.info,
            )}
          >
            {line.message}
          </span>
        </div>
      )}
    />
  );
}

function StepEntry({
  step,
  last,
  now,
  lines,
  linesPending,
}: {
  step: DeploymentStep;
  last: boolean;
  now: number;
  lines: readonly DeploymentLogLine[];
  linesPending: boolean;
}) {
  // Until the reader opens or closes it, a step is open while it runs or once it has failed.
  const [chosen, setChosen] = useState<boolean | null>(null);
  const open = chosen ?? stepStartsOpen(step);
  const time = stepTime(step, now);
  return (
    <li className="flex gap-3">
      <div className="flex w-4 shrink-0 flex-col items-center">
        <span className="flex h-9 items-center">
          <StepStatusIcon status={step.status} />
        </span>
        {!last && <span aria-hidden className="-mb-0.5 w-px flex-1 bg-line" />}
      </div>
      <Collapsible open={open} onOpenChange={setChosen} className="min-w-0 flex-1 pb-1">
        <CollapsibleTrigger chevron={false} className="h-9!">
          <span className="flex items-center gap-2">
            <span className="truncate text-fg">{step.name}</span>
            <span className="shrink-0 text-xs font-normal text-fg-3">{stepStatusText(step)}</span>
            <span
              className={cx(
                'ml-auto shrink-0 text-xs font-normal tabular-nums',
                TIME_COLOURS[time.tone],
              )}
            >
              {time.text}
            </span>
            <ChevronDown
              aria-hidden
              className="size-3.5 shrink-0 text-fg-muted transition-transform duration-(--duration-fast) group-data-[state=open]/trigger:rotate-180"
            />
          </span>
        </CollapsibleTrigger>
        <CollapsibleContent>
          <StepOutput name={step.name} lines={lines} pending={linesPending} />
        </CollapsibleContent>
      </Collapsible>
    </li>
  );
}

/** The steps of a run in order, each opening onto the lines it wrote. */
export function StepTimeline({
  steps,
  lines,
  linesPending,
}: {
  steps: readonly DeploymentStep[];
  lines: readonly DeploymentLogLine[];
  linesPending: boolean;
}) {
  const running = steps.some((step) => step.status === 'running');
  const now = useNow(running ? 1_000 : undefined);
  const byStep = useMemo(() => linesByStep(lines), [lines]);
  const seen = new Map<string, number>();
  if (steps.length === 0) return <p className="text-sm text-fg-muted">No steps reported yet.</p>;
  return (
    <ol aria-label="Step timeline" className="flex flex-col">
      {steps.map((step, index) => {
        // Keyed by name, so that a step keeps its open state as the run refreshes.
        const repeat = seen.get(step.name) ?? 0;
        seen.set(step.name, repeat + 1);
        return (
          <StepEntry
            key={repeat === 0 ? step.name : `${step.name}#${repeat}`}
            step={step}
            last={index === steps.length - 1}
            now={now}
            lines={linesOfStep(byStep, step)}
            linesPending={linesPending}
          />
        );
      })}
    </ol>
  );
}
