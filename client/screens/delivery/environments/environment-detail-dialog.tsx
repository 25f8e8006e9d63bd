import { GitBranch, History, KeyRound, Activity, Settings, SlidersHorizontal } from 'lucide-react';
import type { ReactNode } from 'react';
import { formatDateTime, formatRelativeTime } from '../../../core/format';
import type { DeploymentTarget, Environment } from '@vantor/contract';
import { EnvironmentKind } from '../../../core/vocabulary';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  Tabs,
  TabsContent,
  TabsList,
  TabsTrigger,
} from '../../../kit';
import { AutoDeploySwitch } from './auto-deploy-switch';
import {
  CommitDisplay,
  EnvironmentStatusPill,
  KindBadge,
  ProtectedBadge,
  UrlDisplay,
} from './environment-displays';
import { EnvironmentHistory } from './environment-history';
import type { EnvironmentRuns } from './environment-model';
import { HealthPanel } from './health-panel';
import { PipelineDiagram } from './pipeline-diagram';
import { ReleaseButtons } from './release-buttons';
import { TargetConfigBlock } from './targets/target-config-block';
import type { EnvironmentActions } from './use-environment-actions';
import { EnvironmentVariablesPanel } from './variables/environment-variables-panel';

function Section({
  title,
  label,
  children,
}: {
  title: string;
  label?: string;
  children: ReactNode;
}) {
  return (
    <section aria-label={label ?? title} className="flex flex-col gap-2">
      <h3 className="text-xs font-semibold tracking-wide text-fg-3 uppercase">{title}</h3>
      {children}
    </section>
  );
}

function ConfigRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="grid grid-cols-[104px_1fr] items-center gap-2 py-1 text-sm">
      <dt className="text-fg-3">{label}</dt>
      <dd className="min-w-0 text-fg-2">{children}</dd>
    </div>
  );
}

function Overview({
  environment,
  runs,
  target,
  actions,
  now,
}: DetailProps & { environment: Environment }) {
  const last = environment.last_deployed_at;
  return (
    <div className="flex flex-col gap-5">
      <Section title="Pipeline" label="Routing pipeline">
        <PipelineDiagram environment={environment} target={target} running={runs.deployRunning} />
      </Section>
      <Section title="Configuration" label="Environment configuration">
        <dl>
          <ConfigRow label="Slug">
            <span className="font-mono">{environment.slug}</span>
          </ConfigRow>
          <ConfigRow label="Kind">
            {EnvironmentKind.label(environment.kind) ?? environment.kind}
          </ConfigRow>
          <ConfigRow label="Tracked branch">
            <span className="font-mono">{environment.branch}</span>
          </ConfigRow>
          <ConfigRow label="Live commit">
            <CommitDisplay sha={environment.commit_sha} />
          </ConfigRow>
          <ConfigRow label="Public URL">
            <UrlDisplay url={environment.url} />
          </ConfigRow>
          <ConfigRow label="Auto-deploy">
            <span className="flex items-center gap-2">
              <AutoDeploySwitch environment={environment} actions={actions} />
              {environment.auto_deploy
                ? `Every push to ${environment.branch} deploys`
                : 'Deploys are triggered manually'}
            </span>
          </ConfigRow>
          <ConfigRow label="Protection">
            {environment.protected
              ? 'Protected — deploys need an approved review, destroy is blocked.'
              : 'Unprotected'}
          </ConfigRow>
          <ConfigRow label="Last deployed">
            {last ? (
              `${formatDateTime(last)} (${formatRelativeTime(last, now)})`
            ) : (
              <span className="text-fg-muted">Never</span>
            )}
          </ConfigRow>
          <ConfigRow label="Created">{formatDateTime(environment.created_at)}</ConfigRow>
        </dl>
      </Section>
      <Section title="Deployment target">
        <TargetConfigBlock target={target} />
      </Section>
    </div>
  );
}

interface DetailProps {
  runs: EnvironmentRuns;
  target: DeploymentTarget | null;
  actions: EnvironmentActions;
  now: number;
  refreshing: boolean;
  onRefresh: () => void;
}

/** One environment in full: how it routes, its runs, its variables and its health. */
export function EnvironmentDetailDialog({
  environment,
  onClose,
  onSettings,
  ...props
}: DetailProps & {
  /** None while closed. */
  environment: Environment | null;
  onClose: () => void;
  onSettings: (environment: Environment) => void;
}) {
  return (
    <Dialog open={environment !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent size="xl" className="max-h-[calc(100vh-64px)]!">
        {environment && (
          // Keyed by environment, so the tabs return to Overview for another one.
          <DetailBody
            key={environment.id}
            environment={environment}
            onSettings={onSettings}
            {...props}
          />
        )}
      </DialogContent>
    </Dialog>
  );
}

function DetailBody({
  environment,
  onSettings,
  ...props
}: DetailProps & { environment: Environment; onSettings: (environment: Environment) => void }) {
  const { runs, actions, now, refreshing, onRefresh } = props;
  return (
    <>
      <DialogHeader>
        <div className="flex min-w-0 items-center gap-2">
          <DialogTitle className="truncate">{environment.name}</DialogTitle>
          <KindBadge kind={environment.kind} />
          <EnvironmentStatusPill status={environment.status} />
          {environment.protected && <ProtectedBadge />}
        </div>
        <DialogDescription asChild>
          <div className="flex min-w-0 flex-wrap items-center gap-3">
            <span className="inline-flex items-center gap-1 font-mono">
              <GitBranch aria-hidden className="size-3.5" />
              {environment.branch}
            </span>
            <CommitDisplay sha={environment.commit_sha} />
            <UrlDisplay url={environment.url} />
          </div>
        </DialogDescription>
      </DialogHeader>
      <Tabs defaultValue="overview" className="flex min-h-0 flex-1 flex-col">
        <TabsList className="px-5">
          <TabsTrigger value="overview" icon={<SlidersHorizontal />}>
            Overview
          </TabsTrigger>
          <TabsTrigger value="history" icon={<History />} count={runs.all.length}>
            History
          </TabsTrigger>
          <TabsTrigger value="variables" icon={<KeyRound />}>
            Variables
          </TabsTrigger>
          <TabsTrigger value="health" icon={<Activity />}>
            Health
          </TabsTrigger>
        </TabsList>
        <DialogBody>
          <TabsContent value="overview">
            <Overview environment={environment} {...props} />
          </TabsContent>
          <TabsContent value="history">
            <EnvironmentHistory runs={runs.all} now={now} />
          </TabsContent>
          <TabsContent value="variables">
            <EnvironmentVariablesPanel
              environment={environment}
              environmentName={environment.name}
            />
          </TabsContent>
          <TabsContent value="health">
            <HealthPanel
              environment={environment}
              last={runs.last}
              refreshing={refreshing}
              onRefresh={onRefresh}
              now={now}
            />
          </TabsContent>
        </DialogBody>
      </Tabs>
      <DialogFooter>
        <Button
          variant="ghost"
          className="mr-auto"
          leftIcon={<Settings className="size-3.5" />}
          onClick={() => onSettings(environment)}
        >
          Settings
        </Button>
        <ReleaseButtons environment={environment} runs={runs} actions={actions} />
      </DialogFooter>
    </>
  );
}
