import type { Uuid } from './records/primitives';

export const TOPIC_KINDS = [
  'project',
  'deployment',
  'pull_request',
  'environment',
  'repository',
  'user',
  'organization',
] as const;

export type TopicKind = (typeof TOPIC_KINDS)[number];

/** The topic that carries the events of one object, such as "deployment:{id}". */
export function topicOf(kind: TopicKind, id: Uuid): string {
  return `${kind}:${id}`;
}
