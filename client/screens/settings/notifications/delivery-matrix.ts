import type { DeliveryMatrix, NotificationChannel } from '../../../core/stores';
import { NotificationKind, type Tone } from '../../../core/vocabulary';

export type ChannelState = 'all' | 'some' | 'none';

export const CHANNEL_STATE_TONE: Readonly<Record<ChannelState, Tone>> = {
  all: 'success',
  some: 'warning',
  none: 'neutral',
};

const kinds = NotificationKind.values;

export function channelState(matrix: DeliveryMatrix, channel: NotificationChannel): ChannelState {
  const on = kinds.filter((kind) => matrix[kind][channel]).length;
  if (on === kinds.length) return 'all';
  return on === 0 ? 'none' : 'some';
}

/** A channel turns on for every kind unless every kind already has it, then off for all. */
export function toggleChannel(
  matrix: DeliveryMatrix,
  channel: NotificationChannel,
): DeliveryMatrix {
  const value = channelState(matrix, channel) !== 'all';
  return Object.fromEntries(
    kinds.map((kind) => [kind, { ...matrix[kind], [channel]: value }]),
  ) as DeliveryMatrix;
}

export function kindHasAnyChannel(matrix: DeliveryMatrix, kind: NotificationKind): boolean {
  const switches = matrix[kind];
  return switches.in_app || switches.desktop || switches.email;
}

/** A kind with no channel on gets all three; any other loses all three. */
export function toggleKind(matrix: DeliveryMatrix, kind: NotificationKind): DeliveryMatrix {
  const value = !kindHasAnyChannel(matrix, kind);
  return { ...matrix, [kind]: { in_app: value, desktop: value, email: value } };
}

export function setDelivery(
  matrix: DeliveryMatrix,
  kind: NotificationKind,
  channel: NotificationChannel,
  value: boolean,
): DeliveryMatrix {
  return { ...matrix, [kind]: { ...matrix[kind], [channel]: value } };
}

export const KIND_DESCRIPTIONS: Readonly<Record<NotificationKind, string>> = {
  review_requested: 'Someone asks you to review a pull request.',
  review_approved: 'A pull request you authored is approved.',
  changes_requested: 'A reviewer asks for changes on your pull request.',
  ci_failed: 'A check run fails on a branch or pull request you follow.',
  deployment_started: 'A deployment begins in an environment you watch.',
  deployment_failed: 'A deployment fails or is rolled back.',
  deployment_succeeded: 'A deployment finishes successfully.',
  mention: 'You are mentioned in a comment, review or description.',
  comment: 'A new comment lands on a thread you take part in.',
  branch_protection: 'A protected-branch rule blocks a push or a merge.',
};
