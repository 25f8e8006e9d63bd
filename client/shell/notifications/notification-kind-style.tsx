import {
  AtSign,
  Bell,
  CircleCheck,
  CircleX,
  MessageSquare,
  Rocket,
  ShieldAlert,
  TriangleAlert,
  UserCheck,
} from 'lucide-react';
import type { ReactNode } from 'react';
import { NotificationKind, type Tone } from '../../core/vocabulary';

const glyphs: Record<NotificationKind, ReactNode> = {
  review_requested: <UserCheck />,
  review_approved: <CircleCheck />,
  changes_requested: <TriangleAlert />,
  ci_failed: <CircleX />,
  deployment_started: <Rocket />,
  deployment_failed: <CircleX />,
  deployment_succeeded: <CircleCheck />,
  mention: <AtSign />,
  comment: <MessageSquare />,
  branch_protection: <ShieldAlert />,
};

/** Label, tone and glyph of a notification's kind; a kind this client does not know is plain. */
export function notificationKindStyle(kind: string): {
  label: string;
  tone: Tone;
  glyph: ReactNode;
} {
  if (!NotificationKind.has(kind))
    return { label: 'Notification', tone: 'neutral', glyph: <Bell /> };
  return {
    label: NotificationKind.label(kind),
    tone: NotificationKind.tone(kind),
    glyph: glyphs[kind],
  };
}
