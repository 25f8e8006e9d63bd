import { useRealtimeStatus } from '../../core/realtime';
import { StatusDot, Tooltip } from '../../kit';

/** A quiet sign that live updates dropped out; shown only while the channel reconnects. */
export function ReconnectingIndicator() {
  const status = useRealtimeStatus();
  if (status !== 'reconnecting') return null;
  return (
    <Tooltip content="Realtime updates dropped out; the app is reconnecting.">
      <span className="inline-flex h-6 items-center gap-1.5 rounded-full bg-warning-subtle px-2 text-xs font-medium text-warning">
        <StatusDot tone="warning" pulse label="Reconnecting" />
        Reconnecting
      </span>
    </Tooltip>
  );
}
