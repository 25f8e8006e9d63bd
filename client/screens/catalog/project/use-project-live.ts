import { useRealtimeInvalidations } from '../../../core/realtime';
import { topicOf } from '@vantor/contract';
import { projectCardKeysOf, useProjectsLive } from '../projects/use-projects-live';

/** Keeps the figures, environments and activity current while work goes on elsewhere. */
export function useProjectLive(projectId: string): void {
  useProjectsLive();
  useRealtimeInvalidations(projectId ? [topicOf('project', projectId)] : [], projectCardKeysOf);
}
