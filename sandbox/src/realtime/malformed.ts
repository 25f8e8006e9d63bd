/**
 * Messages a client must drop, for reliability tests: broken JSON, an unknown event, a record
 * missing a required member, and no record at all.
 */
export function malformedVariant(
  message: { event: string; payload: unknown; ts: string },
  turn: number,
): string {
  switch (turn % 4) {
    case 0:
      return `{"event":"${message.event}","payload":`;
    case 1:
      return JSON.stringify({ ...message, event: 'sandbox.unknown_event' });
    case 2: {
      const payload = { ...(message.payload as Record<string, unknown>) };
      delete payload[Object.keys(payload)[0] ?? 'id'];
      return JSON.stringify({ ...message, payload });
    }
    default:
      return JSON.stringify({ ...message, payload: null });
  }
}
