import { useRef, useState, type ReactNode } from 'react';
import { useElementSize, useMediaQuery } from '../../../../core/hooks';
import { uiStore, useUiStore } from '../../../../core/stores';
import { cx } from '../../../../kit';
import { SplitHandle } from './split-handle';
import { splitLayout, TALL_WINDOW_QUERY } from './split-layout';

export interface FilesSplitProps {
  /** The files and the diff. */
  upper: ReactNode;
  /** The deployment strip, whole or as its collapsed bar. */
  strip: (collapsed: boolean) => ReactNode;
}

/**
 * The diff above the deployments. On tall windows a handle shares the height between them; on
 * short ones the deployments shrink to a bar under the diff.
 */
export function FilesSplit({ upper, strip }: FilesSplitProps) {
  const root = useRef<HTMLDivElement>(null);
  const size = useElementSize(root);
  const tall = useMediaQuery(TALL_WINDOW_QUERY);
  const ratio = useUiStore((state) => state.filesSplitRatio);
  const [dragTop, setDragTop] = useState<number | null>(null);
  const height = size?.height ?? null;
  const stored = splitLayout(height, tall, ratio);
  const layout =
    stored.active && dragTop !== null ? splitLayout(height, tall, dragTop / stored.usable) : stored;

  // The upper region keeps its place among the children, so that crossing the window height
  // that turns the split on does not mount the files and the diff again.
  return (
    <div ref={root} className="flex h-full min-h-0 flex-col">
      <div
        className={cx('flex min-h-0', layout.active ? 'shrink-0' : 'flex-1')}
        style={layout.active ? { height: layout.top } : undefined}
      >
        {upper}
      </div>
      {layout.active && (
        <SplitHandle
          layout={layout}
          onDrag={setDragTop}
          onCommit={(top) => uiStore.getState().setFilesSplitRatio(top / layout.usable)}
        />
      )}
      {layout.active ? (
        <div className="min-h-0 shrink-0" style={{ height: layout.usable - layout.top }}>
          {strip(false)}
        </div>
      ) : (
        height !== null && <div className="mt-2 shrink-0">{strip(true)}</div>
      )}
    </div>
  );
}
