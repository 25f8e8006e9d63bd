import { describe, expect, it } from 'vitest';
import { DEFAULT_DELIVERY_MATRIX } from '../../../core/stores';
import { NotificationKind } from '../../../core/vocabulary';
import { channelState, setDelivery, toggleChannel, toggleKind } from './delivery-matrix';

describe('delivery matrix', () => {
  it('reads each channel of the defaults as all, some or none', () => {
    expect(channelState(DEFAULT_DELIVERY_MATRIX, 'in_app')).toBe('all');
    expect(channelState(DEFAULT_DELIVERY_MATRIX, 'desktop')).toBe('some');
    const noEmail = NotificationKind.values.reduce(
      (matrix, kind) => setDelivery(matrix, kind, 'email', false),
      DEFAULT_DELIVERY_MATRIX,
    );
    expect(channelState(noEmail, 'email')).toBe('none');
  });

  it('turns a partly on channel on everywhere, and an all-on channel off everywhere', () => {
    const emailOn = toggleChannel(DEFAULT_DELIVERY_MATRIX, 'email');
    expect(channelState(emailOn, 'email')).toBe('all');
    // The other channels are left as they were.
    expect(emailOn.comment).toEqual({ in_app: true, desktop: false, email: true });
    expect(channelState(setDelivery(emailOn, 'mention', 'email', false), 'email')).toBe('some');
    expect(channelState(toggleChannel(emailOn, 'email'), 'email')).toBe('none');
  });

  it.each([
    ['all three on', 'review_requested', { in_app: false, desktop: false, email: false }],
    ['one on', 'comment', { in_app: false, desktop: false, email: false }],
  ] as const)('turns a kind with %s off entirely', (_, kind, after) => {
    expect(toggleKind(DEFAULT_DELIVERY_MATRIX, kind)[kind]).toEqual(after);
  });

  it('turns a kind with nothing on fully on, leaving the other kinds alone', () => {
    const silent = toggleKind(DEFAULT_DELIVERY_MATRIX, 'comment');
    const back = toggleKind(silent, 'comment');
    expect(back.comment).toEqual({ in_app: true, desktop: true, email: true });
    expect(back.mention).toEqual(DEFAULT_DELIVERY_MATRIX.mention);
  });
});
