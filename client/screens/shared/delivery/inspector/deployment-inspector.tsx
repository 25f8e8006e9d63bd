import { useState } from 'react';
import { useNow } from '../../../../core/hooks';
import type { Deployment } from '@vantor/contract';
import { Panel, Tabs, TabsContent, TabsList, TabsTrigger } from '../../../../kit';
import { useDeploymentChecks } from '../api/get-deployment-checks';
import { useDeploymentLogSource } from '../api/get-deployment-logs';
import { isInProgress } from '../deployment-timing';
import { ArtifactsTab } from './artifacts-tab';
import { ChecksTab } from './checks-tab';
import { LogsTab } from './logs-tab';
import { OverviewTab } from './overview-tab';

export const INSPECTOR_TABS = ['overview', 'logs', 'checks', 'artifacts'] as const;
export type InspectorTab = (typeof INSPECTOR_TABS)[number];

/** A tab the inspector has, or the overview for anything else. */
export function inspectorTab(value: string): InspectorTab {
  return (INSPECTOR_TABS as readonly string[]).includes(value)
    ? (value as InspectorTab)
    : 'overview';
}

/**
 * One run in four tabs. The chosen tab stays when another run is shown; logs are fetched only
 * for the tabs that show them, checks only for theirs.
 */
export function DeploymentInspector({ deployment }: { deployment: Deployment }) {
  const [tab, setTab] = useState<InspectorTab>('overview');
  const running = isInProgress(deployment.status);
  const now = useNow(running ? 1_000 : undefined);
  const logs = useDeploymentLogSource(deployment.id, {
    enabled: tab === 'logs' || tab === 'artifacts',
    live: running,
  });
  const checks = useDeploymentChecks(deployment, tab === 'checks');
  const checkCount = checks.checks?.length ?? 0;

  return (
    <Panel className="h-full min-h-0">
      <Tabs
        value={tab}
        onValueChange={(value) => setTab(inspectorTab(value))}
        className="flex min-h-0 flex-1 flex-col"
      >
        <TabsList aria-label="Deployment detail" className="px-3.5">
          <TabsTrigger value="overview">Overview</TabsTrigger>
          <TabsTrigger value="logs">Logs</TabsTrigger>
          <TabsTrigger value="checks" count={checkCount > 0 ? checkCount : undefined}>
            Checks
          </TabsTrigger>
          <TabsTrigger value="artifacts">Artifacts</TabsTrigger>
        </TabsList>
        <div className="min-h-0 flex-1 overflow-y-auto">
          <TabsContent value="overview">
            <OverviewTab deployment={deployment} now={now} />
          </TabsContent>
          <TabsContent value="logs" className="p-3.5">
            <LogsTab deployment={deployment} logs={logs} live={running} />
          </TabsContent>
          <TabsContent value="checks">
            <ChecksTab deployment={deployment} source={checks} />
          </TabsContent>
          <TabsContent value="artifacts">
            <ArtifactsTab deployment={deployment} logs={logs} />
          </TabsContent>
        </div>
      </Tabs>
    </Panel>
  );
}
