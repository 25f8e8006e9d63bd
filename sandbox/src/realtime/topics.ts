import { TOPIC_KINDS, type TopicKind } from '@vantor/contract';

const TOPIC = new RegExp(`^(${TOPIC_KINDS.join('|')}):([0-9a-fA-F-]{36})$`);

/** The kind and id of a topic text, or null when it is not one. */
export function parseTopic(text: string): { kind: TopicKind; id: string } | null {
  const match = TOPIC.exec(text);
  if (!match) return null;
  return { kind: match[1] as TopicKind, id: (match[2] as string).toLowerCase() };
}
