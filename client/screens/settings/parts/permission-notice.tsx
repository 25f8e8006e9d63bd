import { Lock } from 'lucide-react';
import { Role, type Permission } from '../../../core/vocabulary';

export interface PermissionNoticeProps {
  permission: Permission;
  requiredRole: Role;
  /** Null when the viewer's role is not known. */
  currentRole: Role | null;
}

const article = (word: string) => (/^[aeiou]/i.test(word) ? 'an' : 'a');

/** Why a card shows nothing: which permission it needs and who holds it. */
export function PermissionNotice({ permission, requiredRole, currentRole }: PermissionNoticeProps) {
  const required = Role.label(requiredRole);
  const lower = required.toLowerCase();
  return (
    <div className="flex flex-col items-center gap-2 px-6 py-8 text-center">
      <span className="flex size-10 items-center justify-center rounded-full bg-surface-2 text-fg-3">
        <Lock aria-hidden className="size-4" />
      </span>
      <p className="text-md font-semibold text-fg-strong">{required}s only</p>
      <p className="max-w-[460px] text-sm text-fg-3">
        Reading this needs the <span className="font-mono">{permission}</span> permission, which{' '}
        {lower} and above hold.
        {currentRole === null
          ? ' Your role in this organization does not.'
          : ` You are signed in as ${Role.label(currentRole).toLowerCase()}.`}{' '}
        Ask {article(lower)} {lower} to grant it.
      </p>
    </div>
  );
}
