import { isDesktop, windowControls } from '../../core/bridge';
import { cx, focusRing, Tooltip } from '../../kit';

const buttons = [
  { label: 'Close window', colour: 'bg-traffic-close', act: windowControls.close },
  { label: 'Minimise window', colour: 'bg-traffic-minimize', act: windowControls.minimize },
  { label: 'Maximise window', colour: 'bg-traffic-zoom', act: windowControls.toggleMaximize },
] as const;

/** The window's close, minimise and maximise buttons; plain dots outside the desktop app. */
export function WindowControls() {
  if (!isDesktop()) {
    return (
      <div aria-hidden className="flex items-center gap-2 opacity-70">
        {buttons.map(({ label, colour }) => (
          <span key={label} className={cx('size-3 rounded-full', colour)} />
        ))}
      </div>
    );
  }
  return (
    <div className="flex items-center gap-2">
      {buttons.map(({ label, colour, act }) => (
        <Tooltip key={label} content={label}>
          <button
            type="button"
            aria-label={label}
            onClick={() => act()}
            className={cx(
              'size-3 rounded-full transition-[filter] duration-(--duration-instant) hover:brightness-110',
              colour,
              focusRing,
            )}
          />
        </Tooltip>
      ))}
    </div>
  );
}
