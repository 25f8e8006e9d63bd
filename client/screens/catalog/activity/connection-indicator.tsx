import type { RealtimeStatus } from '../../../core/realtime';
import type { Tone } from '../../../core/vocabulary';
import { StatusDot, Tooltip } from '../../../kit';

interface Look {
  readonly tone: Tone;
  readonly pulse: boolean;
  readonly text: string;
  readonly tooltip: string;
}

const live: Look = {
  tone: 'success',
  pulse: true,
  text: 'Live',
  tooltip: 'Live — new events appear as they happen',
};
const connecting: Look = {
  tone: 'warning',
  pulse: false,
  text: 'Connecting',
  tooltip: 'Connecting to the realtime service…',
};
const offline: Look = {
  tone: 'muted',
  pulse: false,
  text: 'Offline',
  tooltip: 'Realtime is not connected; use Refresh to pull the latest events',
};

export function connectionLook(status: RealtimeStatus): Look {
  switch (status) {
    case 'open':
      return live;
    case 'connecting':
    case 'reconnecting':
      return connecting;
    default:
      return offline;
  }
}

/** Whether new events arrive by themselves, and what to do when they do not. */
export function ConnectionIndicator({ status }: { status: RealtimeStatus }) {
  const look = connectionLook(status);
  return (
    <Tooltip content={look.tooltip}>
      {/* A status, so that a change of connection is announced as it happens. */}
      <span
        role="status"
        tabIndex={0}
        aria-label={look.tooltip}
        className="inline-flex items-center gap-1.5 rounded-sm text-sm text-fg-2 focus-visible:outline-2 focus-visible:outline-accent"
      >
        <StatusDot tone={look.tone} pulse={look.pulse} />
        <span>{look.text}</span>
      </span>
    </Tooltip>
  );
}
