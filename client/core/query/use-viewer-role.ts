import { useQuery } from '@tanstack/react-query';
import type { OrganizationMember, User } from '@vantor/contract';
import { useAuthStore } from '../session/auth-session';
import { normalizeRole, type Role } from '../vocabulary';
import { useWorkspaceStore } from '../workspace/workspace-store';
import { memberListQuery } from './resource-queries';
import { itemsOf } from './shared-queries';

/**
 * The signed-in user's role: their membership in the list, else the role hint of their
 * account. A list naming them twice counts the later entry, as the member table does.
 */
export function viewerRoleOf(
  members: readonly OrganizationMember[] | undefined,
  user: Pick<User, 'id' | 'role_hint'> | null,
): Role | null {
  if (!user) return null;
  const membership = members?.findLast((member) => member.user?.id === user.id);
  return membership?.role ?? normalizeRole(user.role_hint);
}

export function useViewerRole(): { role: Role | null; loading: boolean } {
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const user = useAuthStore((state) => state.user);
  const enabled = organizationId !== null && user !== null;
  const members = useQuery({
    ...memberListQuery(organizationId ?? 'none', { per_page: 100 }),
    select: itemsOf,
    enabled,
    staleTime: 5 * 60_000,
  });
  const role = viewerRoleOf(members.data, user);
  return { role, loading: organizationId !== null && members.isLoading };
}
