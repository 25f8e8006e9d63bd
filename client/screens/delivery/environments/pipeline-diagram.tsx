import type { DeploymentTarget, Environment } from '@vantor/contract';
import { DeploymentStrategy, EnvironmentKind } from '../../../core/vocabulary';
import { cx } from '../../../kit';
import { cutText } from './environment-model';
import { targetKindLabel } from './targets/target-fields';
import { previewHost } from '../../shared/delivery/preview-host';

const WIDTH = 460;
const BOX = 52;
const GAP = 30;
const MARGIN = 4;
const HEIGHT = MARGIN * 2 + BOX * 4 + GAP * 3;
const ARROW_X = 26;

const toneStroke: Record<string, string> = {
  danger: 'stroke-danger',
  warning: 'stroke-warning',
  accent: 'stroke-accent',
  purple: 'stroke-purple',
  neutral: 'stroke-line-strong',
  muted: 'stroke-line',
  bright: 'stroke-accent-text',
};

interface Stage {
  readonly caption: string;
  readonly title: string;
  readonly detail: string;
  readonly border: string;
}

export function pipelineStages(
  environment: Environment,
  target: DeploymentTarget | null,
): readonly Stage[] {
  const host = previewHost(environment.url);
  return [
    {
      caption: 'Branch',
      title: environment.branch,
      detail: 'git ref tracked by this environment',
      border: 'neutral',
    },
    {
      caption: 'Environment',
      title: environment.name,
      detail: EnvironmentKind.label(environment.kind) ?? environment.kind,
      border: EnvironmentKind.tone(environment.kind) ?? 'neutral',
    },
    target
      ? {
          caption: 'Deployment target',
          title: target.name,
          detail: `${targetKindLabel(target.kind)} · ${DeploymentStrategy.label(target.strategy) ?? target.strategy}`,
          border: 'neutral',
        }
      : {
          caption: 'Deployment target',
          title: 'No target bound',
          detail: 'deploys will fail until a target is selected',
          border: 'danger',
        },
    host
      ? { caption: 'Public URL', title: host, detail: 'edge proxy route', border: 'bright' }
      : {
          caption: 'Public URL',
          title: 'Not routed',
          detail: 'no hostname registered on the edge proxy',
          border: 'muted',
        },
  ];
}

/** Where a push travels: branch, environment, target and public route, top to bottom. */
export function PipelineDiagram({
  environment,
  target,
  running,
}: {
  environment: Environment;
  target: DeploymentTarget | null;
  running: boolean;
}) {
  const stages = pipelineStages(environment, target);
  return (
    <svg
      viewBox={`0 0 ${WIDTH} ${HEIGHT}`}
      className="w-full max-w-[460px]"
      role="img"
      aria-label={stages.map((stage) => `${stage.caption}: ${stage.title}`).join(', ')}
    >
      {stages.map((stage, index) => {
        const y = MARGIN + index * (BOX + GAP);
        return (
          <g key={stage.caption}>
            <rect
              x={1}
              y={y}
              width={WIDTH - 2}
              height={BOX}
              rx={8}
              className={cx('fill-surface-2', toneStroke[stage.border] ?? toneStroke.neutral)}
              strokeWidth={1.5}
            />
            <text x={12} y={y + 16} fontSize={10} letterSpacing={1} className="fill-fg-3">
              {stage.caption.toUpperCase()}
            </text>
            <text x={12} y={y + 38} fontSize={13} fontWeight={600} className="fill-fg">
              {cutText(stage.title, 34)}
            </text>
            <text
              x={WIDTH - 12}
              y={y + 38}
              fontSize={11}
              textAnchor="end"
              className="fill-fg-muted"
            >
              {cutText(stage.detail, 42)}
            </text>
            {index < stages.length - 1 && (
              <path
                d={`M ${ARROW_X} ${y + BOX} v ${GAP - 6} m -4 -5 l 4 5 l 4 -5`}
                fill="none"
                strokeWidth={1.5}
                className={cx('stroke-fg-3', running && 'motion-safe:animate-pulse')}
              />
            )}
          </g>
        );
      })}
    </svg>
  );
}
