import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { addMember } from '../../../core/api';
import { errorMessage } from '../../../core/hooks';
import { queryKeys } from '../../../core/query';
import { displayName, type OrganizationMember, type Uuid } from '@vantor/contract';
import { useToast } from '../../../core/toast';
import { Role } from '../../../core/vocabulary';

/** Role changes by member; the list shows the new role only once it is fetched again. */
export function useRoleChange(organizationId: Uuid | null) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const [changing, setChanging] = useState<ReadonlySet<Uuid>>(new Set());
  const mark = (userId: Uuid, on: boolean) =>
    setChanging((current) => {
      const next = new Set(current);
      if (on) next.add(userId);
      else next.delete(userId);
      return next;
    });
  const mutation = useMutation({
    mutationFn: ({ member, role }: { member: OrganizationMember; role: Role }) =>
      addMember(organizationId ?? '', { email: member.user.email, role }),
    onMutate: ({ member }) => mark(member.user.id, true),
    onSuccess: (_answer, { member, role }) => {
      void queryClient.invalidateQueries({ queryKey: queryKeys.organizations.all });
      toast({ tone: 'success', title: `${displayName(member.user)} is now ${Role.label(role)}` });
    },
    onError: (error) =>
      toast({
        tone: 'danger',
        title: 'The role could not be changed',
        description: errorMessage(error, 'The request failed.'),
      }),
    onSettled: (_answer, _error, { member }) => mark(member.user.id, false),
  });
  const change = (member: OrganizationMember, role: Role) => {
    if (organizationId === null || role === member.role) return;
    mutation.mutate({ member, role });
  };
  return { change, isChanging: (userId: Uuid) => changing.has(userId) };
}
