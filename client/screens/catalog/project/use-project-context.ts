import { useMemo } from 'react';
import {
  useCatalogActivities,
  useCatalogEnvironments,
  useCatalogPullRequests,
  useCatalogRepositories,
  useProjectList,
} from '../../../core/projects';
import { itemsOf, useMembers, useOrganizations } from '../../../core/query';
import type { Project } from '@vantor/contract';
import { useAuthStore } from '../../../core/session';
import { OPEN_PULL_REQUEST_STATUSES } from '../../../core/vocabulary';
import { useWorkspaceStore } from '../../../core/workspace';
import { uniqueMembers } from '../../shared/members/member-rules';
import { canManageProject, myRoleAmong, projectLockReason } from './member-rules';

/** Everything the project screen reads besides the project itself. */
export function useProjectContext(projectId: string, project: Project | null | undefined) {
  const repositories = useCatalogRepositories(projectId);
  const environments = useCatalogEnvironments(projectId);
  const activities = useCatalogActivities(projectId);
  const pullRequests = useCatalogPullRequests();
  const projects = useProjectList();
  const organizations = useOrganizations();
  const workspaceOrganization = useWorkspaceStore((state) => state.organizationId);
  const userId = useAuthStore((state) => state.user?.id ?? null);

  const organizationList = organizations.data ?? [];
  const wantedId = project?.organization_id ?? workspaceOrganization;
  const organization =
    organizationList.find((entry) => entry.id === wantedId) ?? organizationList[0] ?? null;

  const memberQuery = useMembers(organization?.id ?? null, true);
  const members = useMemo(() => {
    try {
      return memberQuery.data ? uniqueMembers(itemsOf(memberQuery.data)) : [];
    } catch {
      return [];
    }
  }, [memberQuery.data]);
  const myRole = myRoleAmong(members, userId);
  const canManage = canManageProject(myRole);

  const openPullRequests = useMemo(() => {
    const ids = new Set((repositories.data ?? []).map((repository) => repository.id));
    return (pullRequests.data ?? []).filter(
      (pullRequest) =>
        OPEN_PULL_REQUEST_STATUSES.has(pullRequest.status) && ids.has(pullRequest.repository_id),
    ).length;
  }, [repositories.data, pullRequests.data]);

  const otherSlugs = useMemo(
    () =>
      (projects.data ?? []).filter((entry) => entry.id !== projectId).map((entry) => entry.slug),
    [projects.data, projectId],
  );

  return {
    repositories,
    environments,
    activities,
    organization,
    members,
    // With no organization there is no list to wait for or to fail.
    membersPending: organizations.isPending || (organization !== null && memberQuery.isPending),
    membersError: organizations.isError ? organizations : memberQuery.isError ? memberQuery : null,
    userId,
    myRole,
    canManage,
    lockReason: canManage ? null : projectLockReason(myRole),
    openPullRequests,
    otherSlugs,
  };
}

export type ProjectContext = ReturnType<typeof useProjectContext>;
