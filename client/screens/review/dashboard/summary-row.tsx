import {
  ArrowDownRight,
  ArrowUpRight,
  GitPullRequest,
  Minus,
  Rocket,
  Server,
  UserCheck,
  type LucideIcon,
} from 'lucide-react';
import { Link } from 'react-router';
import { cx, focusRing, Skeleton, toneTextClass, Tooltip } from '../../../kit';
import { PanelError, type PanelState } from './dashboard-section';
import { Sparkline } from './sparkline';
import { deltaDisplay, type SummaryTile, type SummaryTileId } from './summary-tiles';

const ICONS: Record<SummaryTileId, LucideIcon> = {
  'open-pull-requests': GitPullRequest,
  'reviews-waiting': UserCheck,
  'deployments-today': Rocket,
  'environments-healthy': Server,
};

function Delta({ tile }: { tile: SummaryTile }) {
  const { tone, text } = deltaDisplay(tile.delta.value, tile.goodDirection);
  const Arrow = tile.delta.value > 0 ? ArrowUpRight : tile.delta.value < 0 ? ArrowDownRight : Minus;
  const full = `${text} ${tile.delta.label}`;
  return (
    <Tooltip content={full}>
      <span
        data-tone={tone}
        className={cx(
          'relative z-10 inline-flex items-center gap-0.5 text-sm font-medium tabular-nums',
          toneTextClass(tone),
        )}
      >
        <Arrow aria-hidden className="size-3.5" />
        <span aria-hidden>{text}</span>
        <span className="sr-only">{full}</span>
      </span>
    </Tooltip>
  );
}

function Tile({ tile, index }: { tile: SummaryTile; index: number }) {
  const Icon = ICONS[tile.id];
  return (
    <div
      className="group relative flex animate-slide-up flex-col gap-2 rounded-lg border border-line bg-surface-1 p-3.5 transition-colors hover:border-line-strong"
      style={{ animationDelay: `${index * 40}ms` }}
    >
      <div className="flex items-center justify-between gap-2">
        <Link
          to={tile.to}
          className={cx(
            'truncate rounded-sm text-xs font-semibold tracking-wide text-fg-3 uppercase after:absolute after:inset-0',
            focusRing,
          )}
        >
          {tile.label}
        </Link>
        <Icon aria-hidden className={cx('size-4 shrink-0', toneTextClass(tile.tone))} />
      </div>
      <div className="flex items-end justify-between gap-2">
        <div className="flex items-baseline gap-2">
          <span className="text-2xl font-semibold text-fg tabular-nums">{tile.value}</span>
          <Delta tile={tile} />
        </div>
        <Sparkline values={tile.series} tone={tile.tone} label={`${tile.label}, last 7 days`} />
      </div>
      <p className="truncate text-sm text-fg-3">{tile.caption}</p>
    </div>
  );
}

const GRID = 'grid grid-cols-2 gap-3 min-[1280px]:grid-cols-4';

/** The four figures; a skeleton until the first lists arrive, an alert when none could load. */
export function SummaryRow({ tiles, state }: { tiles: readonly SummaryTile[]; state: PanelState }) {
  if (state.loading) {
    return (
      <div role="group" aria-busy="true" aria-label="Summary" className={GRID}>
        {[0, 1, 2, 3].map((index) => (
          <Skeleton key={index} shape="block" className="h-[104px]" />
        ))}
      </div>
    );
  }
  return (
    <div className="flex flex-col gap-2">
      {state.error !== null && (
        <PanelError
          title="The activity summary could not be loaded"
          error={state.error}
          onRetry={state.retry}
          retrying={state.retrying}
        />
      )}
      <div className={GRID}>
        {tiles.map((tile, index) => (
          <Tile key={tile.id} tile={tile} index={index} />
        ))}
      </div>
    </div>
  );
}
