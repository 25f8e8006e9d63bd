import { useMutation, useQueryClient } from '@tanstack/react-query';
import { addMember, removeMember } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import { type OrganizationMember, type Uuid, displayName } from '@vantor/contract';
import { useToast } from '../../../../core/toast';
import { Role } from '../../../../core/vocabulary';

function useRefreshOrganizations() {
  const queryClient = useQueryClient();
  return () => queryClient.invalidateQueries({ queryKey: queryKeys.organizations.all });
}

export function useInviteMember(organizationId: Uuid) {
  const refresh = useRefreshOrganizations();
  return useMutation({
    mutationFn: (body: { email: string; role: Role }) => addMember(organizationId, body),
    onSuccess: () => void refresh(),
  });
}

/** The platform keys members by address, so a role change is the invitation request again. */
export function useChangeMemberRole(organizationId: Uuid) {
  const refresh = useRefreshOrganizations();
  const { toast } = useToast();
  return useMutation({
    mutationFn: ({ member, role }: { member: OrganizationMember; role: Role }) =>
      addMember(organizationId, { email: member.user.email, role }),
    onError: (error, { member, role }) =>
      toast({
        tone: 'danger',
        title: `${displayName(member.user)} is still ${Role.label(member.role) ?? member.role}`,
        description: errorMessage(error, `The role could not be changed to ${Role.label(role)}.`),
      }),
    // A refused change reads the stored role back into the select.
    onSettled: () => void refresh(),
  });
}

export function useRemoveMember(organizationId: Uuid) {
  const refresh = useRefreshOrganizations();
  return useMutation({
    mutationFn: (member: OrganizationMember) => removeMember(organizationId, member.user.id),
    onSuccess: () => void refresh(),
  });
}
