import { useRef, useState, type KeyboardEvent, type PointerEvent } from 'react';
import { cx } from '../../../../kit';
import { clampTop, handleValues, topAfterKey, type SplitLayout } from './split-layout';

export interface SplitHandleProps {
  layout: Extract<SplitLayout, { active: true }>;
  /** The diff's height while the handle is dragged; null when the drag ends. */
  onDrag: (top: number | null) => void;
  /** Stores the diff's height. */
  onCommit: (top: number) => void;
}

/** The boundary between the diff and the deployment strip, dragged or moved with keys. */
export function SplitHandle({ layout, onDrag, onCommit }: SplitHandleProps) {
  const drag = useRef<{ y: number; top: number; last: number } | null>(null);
  const [dragging, setDragging] = useState(false);
  const values = handleValues(layout);

  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    if (event.button !== 0) return;
    event.preventDefault();
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { y: event.clientY, top: layout.top, last: layout.top };
    setDragging(true);
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    const start = drag.current;
    if (!start) return;
    start.last = clampTop(start.top + event.clientY - start.y, layout.usable);
    onDrag(start.last);
  };
  const finish = () => {
    const start = drag.current;
    if (!start) return;
    drag.current = null;
    setDragging(false);
    onCommit(start.last);
    onDrag(null);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const top = topAfterKey(event.key, layout.top, layout.usable);
    if (top === null) return;
    event.preventDefault();
    onCommit(top);
  };

  return (
    <div
      role="separator"
      aria-orientation="horizontal"
      aria-label="Resize the diff and the deployment row"
      aria-valuemin={values.min}
      aria-valuemax={values.max}
      aria-valuenow={values.now}
      tabIndex={0}
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={finish}
      onPointerCancel={finish}
      onKeyDown={onKeyDown}
      className="group/handle flex h-4 shrink-0 cursor-row-resize touch-none items-center justify-center outline-none"
    >
      <span
        aria-hidden
        className={cx(
          'h-[3px] w-16 rounded-full bg-line transition-colors duration-(--duration-fast)',
          'group-hover/handle:bg-accent group-focus-visible/handle:bg-accent',
          dragging && 'bg-accent',
        )}
      />
    </div>
  );
}
