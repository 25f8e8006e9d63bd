import { Layers, Plus, Server } from 'lucide-react';
import { useMemo, useState } from 'react';
import { countLabel } from '../../../core/format';
import { errorMessage, useNow } from '../../../core/hooks';
import { useProject } from '../../../core/projects';
import { queryKeys, useBranches, useRepositories, useSessionReady } from '../../../core/query';
import { type DeploymentTarget, type Environment, type Uuid, topicOf } from '@vantor/contract';
import { REALTIME_EVENTS, useRealtimeInvalidations } from '../../../core/realtime';
import { routes } from '../../../core/routes';
import { useToast } from '../../../core/toast';
import { useWorkspaceStore } from '../../../core/workspace';
import {
  Button,
  ButtonLink,
  EmptyState,
  PageHeader,
  Panel,
  SearchInput,
  Skeleton,
} from '../../../kit';
import { RequestErrorPanel } from '../../shared/delivery/request-error-panel';
import { useProjectDeployments, useProjectEnvironments } from './api/get-environments';
import { useDestroyEnvironment } from './api/use-environment-mutations';
import { DestroyDialog } from './destroy-dialog';
import { EnvironmentDetailDialog } from './environment-detail-dialog';
import { EnvironmentForm, type EnvironmentFormMode } from './environment-form';
import {
  deploymentsByEnvironment,
  filterEnvironments,
  runsOf,
  sectionsByKind,
} from './environment-model';
import { EnvironmentSections, EnvironmentSectionsSkeleton } from './environment-sections';
import { useDeploymentTargets } from './targets/api/get-deployment-targets';
import { DeploymentTargetForm } from './targets/deployment-target-form';
import { DeploymentTargetsPanel } from './targets/deployment-targets-panel';
import { useEnvironmentActions } from './use-environment-actions';

const LIVE_EVENTS: ReadonlySet<string> = new Set([
  REALTIME_EVENTS.deploymentStarted,
  REALTIME_EVENTS.deploymentProgress,
  REALTIME_EVENTS.deploymentCompleted,
]);
const LIVE_KEYS = [
  queryKeys.environments.all,
  queryKeys.deployments.all,
  queryKeys.deploymentTargets.all,
  queryKeys.activities.all,
];

const NO_TARGETS: readonly DeploymentTarget[] = [];

type TargetFormState = { readonly target: DeploymentTarget | null } | null;

function NoProject() {
  return (
    <EmptyState
      size="lg"
      icon={<Layers />}
      title="No project selected"
      description="Environments belong to a project. Pick one to see what it deploys and where."
      action={
        <ButtonLink to={routes.projects()} variant="primary">
          Choose a project
        </ButtonLink>
      }
    />
  );
}

/** The branch names of the repository an environment is likely to track. */
function useBranchNames(projectId: Uuid): readonly string[] | null {
  const repositories = useRepositories(projectId);
  const current = useWorkspaceStore((state) => state.repositoryId);
  const list = repositories.data ?? [];
  const chosen = list.find((repository) => repository.id === current) ?? list[0] ?? null;
  const branches = useBranches(chosen?.id ?? null);
  return useMemo(() => branches.data?.map((branch) => branch.name) ?? null, [branches.data]);
}

function ProjectEnvironments({ projectId }: { projectId: Uuid }) {
  const { toast } = useToast();
  const now = useNow();
  const ready = useSessionReady();
  const environments = useProjectEnvironments(projectId);
  const project = useProject(projectId, { enabled: ready });
  const targets = useDeploymentTargets(projectId);
  const deployments = useProjectDeployments(projectId);
  const branches = useBranchNames(projectId);
  const actions = useEnvironmentActions();
  const destroy = useDestroyEnvironment();

  useRealtimeInvalidations([topicOf('project', projectId)], (event) =>
    LIVE_EVENTS.has(event.event) ? LIVE_KEYS : [],
  );

  const [filter, setFilter] = useState('');
  const [detailId, setDetailId] = useState<string | null>(null);
  const [form, setForm] = useState<EnvironmentFormMode | null>(null);
  const [targetForm, setTargetForm] = useState<TargetFormState>(null);
  const [destroying, setDestroying] = useState<Environment | null>(null);
  const [destroyError, setDestroyError] = useState<string | null>(null);

  const allEnvironments = environments.data ?? [];
  const allTargets = targets.data ?? NO_TARGETS;
  const targetsById = useMemo(
    () => new Map(allTargets.map((target) => [target.id, target])),
    [allTargets],
  );
  const runsByEnvironment = useMemo(
    () => deploymentsByEnvironment(deployments.data?.items ?? []),
    [deployments.data],
  );
  const shown = filterEnvironments(allEnvironments, filter);
  const sections = sectionsByKind(shown);
  // The dialog closes by itself once its environment is gone from the list.
  const detail = allEnvironments.find((environment) => environment.id === detailId) ?? null;
  const runsFor = (environment: Environment) => runsOf(runsByEnvironment.get(environment.id));
  const targetOf = (environment: Environment) =>
    (environment.deployment_target_id && targetsById.get(environment.deployment_target_id)) || null;

  const openSettings = (environment: Environment) => {
    setDetailId(null);
    setForm({ kind: 'edit', environment });
  };
  const openCreate = () => setForm({ kind: 'create' });

  const confirmDestroy = async () => {
    if (!destroying) return;
    setDestroyError(null);
    try {
      await destroy.mutateAsync(destroying);
      toast({
        title: `${destroying.name} destroyed`,
        description: 'Its route has been released and the container stopped.',
        tone: 'neutral',
      });
      if (detailId === destroying.id) setDetailId(null);
      setDestroying(null);
    } catch (error) {
      setDestroyError(errorMessage(error, 'The environment could not be destroyed.'));
    }
  };

  const retryAll = () => {
    void environments.refetch();
    void targets.refetch();
    void deployments.refetch();
  };

  const trimmedFilter = filter.trim();
  let environmentsArea;
  if (environments.error) {
    environmentsArea = (
      <RequestErrorPanel
        title="Environments could not be loaded"
        error={environments.error}
        onRetry={retryAll}
        retrying={environments.isFetching || targets.isFetching}
      />
    );
  } else if (environments.isPending || targets.isPending) {
    environmentsArea = <EnvironmentSectionsSkeleton />;
  } else if (allEnvironments.length === 0) {
    environmentsArea = (
      <Panel>
        <EmptyState
          icon={<Server />}
          title="This project has no environments"
          description="An environment binds a branch to a deployment target and a public hostname. Create one to start shipping."
          action={
            <Button variant="primary" leftIcon={<Plus className="size-3.5" />} onClick={openCreate}>
              New environment
            </Button>
          }
        />
      </Panel>
    );
  } else if (sections.length === 0) {
    environmentsArea = (
      <Panel>
        <EmptyState
          size="sm"
          title="No environment matches this filter"
          description={`Nothing in this project matches "${trimmedFilter}".`}
          action={<Button onClick={() => setFilter('')}>Clear filter</Button>}
        />
      </Panel>
    );
  } else {
    environmentsArea = (
      <EnvironmentSections
        sections={sections}
        renderCard={(environment) => ({
          environment,
          runs: runsFor(environment),
          target: targetOf(environment),
          actions,
          now,
          onOpen: (shownEnvironment) => setDetailId(shownEnvironment.id),
          onSettings: openSettings,
          onDestroy: (doomed) => {
            setDestroyError(null);
            setDestroying(doomed);
          },
        })}
      />
    );
  }

  const summary = [
    countLabel(allEnvironments.length, 'environment'),
    `${allEnvironments.filter((environment) => environment.status === 'active').length} active`,
    countLabel(allTargets.length, 'deployment target'),
    `${allEnvironments.filter((environment) => environment.auto_deploy).length} on auto-deploy`,
    ...(project.data?.name ? [`in ${project.data.name}`] : []),
  ];

  return (
    <div className="flex flex-col gap-4">
      <PageHeader
        title="Environments"
        actions={
          <>
            <SearchInput
              aria-label="Filter environments"
              placeholder="Filter by name, branch or URL"
              className="w-[248px]"
              value={filter}
              onValueChange={setFilter}
            />
            <Button variant="primary" leftIcon={<Plus className="size-3.5" />} onClick={openCreate}>
              New environment
            </Button>
          </>
        }
      />
      <p className="-mt-2 text-sm text-fg-3">{summary.join(' · ')}</p>
      {environmentsArea}
      {targets.error ? (
        <RequestErrorPanel
          title="Deployment targets could not be loaded"
          error={targets.error}
          onRetry={() => void targets.refetch()}
          retrying={targets.isFetching}
        />
      ) : targets.isPending ? (
        <Skeleton shape="block" className="h-32" />
      ) : (
        <DeploymentTargetsPanel
          targets={allTargets}
          environments={allEnvironments}
          onCreate={() => setTargetForm({ target: null })}
          onEdit={(target) => setTargetForm({ target })}
        />
      )}
      <EnvironmentDetailDialog
        environment={detail}
        runs={detail ? runsFor(detail) : runsOf(undefined)}
        target={detail ? targetOf(detail) : null}
        actions={actions}
        now={now}
        refreshing={deployments.isFetching}
        onRefresh={() => void deployments.refetch()}
        onClose={() => setDetailId(null)}
        onSettings={openSettings}
      />
      <EnvironmentForm
        mode={form}
        projectId={projectId}
        environments={allEnvironments}
        targets={allTargets}
        branches={branches}
        onClose={() => setForm(null)}
      />
      <DeploymentTargetForm
        open={targetForm !== null}
        onOpenChange={(open) => !open && setTargetForm(null)}
        projectId={projectId}
        projectSlug={project.data?.slug ?? null}
        target={targetForm?.target ?? null}
      />
      <DestroyDialog
        environment={destroying}
        error={destroyError}
        destroying={destroy.isPending}
        onConfirm={() => void confirmDestroy()}
        onCancel={() => setDestroying(null)}
      />
    </div>
  );
}

/** The current project's environments, their actions and the targets they deploy to. */
export function EnvironmentsPage() {
  const projectId = useWorkspaceStore((state) => state.projectId);
  if (!projectId) return <NoProject />;
  // Keyed by project: a change of project drops every piece of screen state.
  return <ProjectEnvironments key={projectId} projectId={projectId} />;
}
